#pragma once

#include "platform/dialog_ui.h"
#include "platform/file_system.h"
#include "platform/prompt_ui.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// "Import": one new record per picture or sound file of a chosen folder,
// holding "#Bild " or "#Sound " and the file's path in a chosen field.

namespace orv {

class MediaImport {
public:
    MediaImport(DialogUi& ui, PromptUi& prompts, const FileSystem& files, RecordStore& store, DataDialog& dialog)
        : ui_(ui), prompts_(prompts), files_(files), store_(store), dialog_(dialog) {}

    // Builds the import dialog anew, replacing an open one, and shows it.
    void openImportDialog();
    // "Ok" of the import dialog.
    void importMediaPaths();

private:
    DialogUi& ui_;
    PromptUi& prompts_;
    const FileSystem& files_;
    RecordStore& store_;
    DataDialog& dialog_;
};

}  // namespace orv
