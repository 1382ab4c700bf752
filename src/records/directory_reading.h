#pragma once

#include "form/form_model.h"
#include "platform/file_system.h"
#include "platform/prompt_ui.h"
#include "platform/window_ui.h"
#include "records/record_store.h"

// "Direktory": the file names of a diskette into field 20 of the current
// record, shown in the directory window. Drives A and B are folders the
// user sets.

namespace orv {

class DirectoryReading {
public:
    DirectoryReading(WindowUi& ui, PromptUi& prompts, FileSystem& files, RecordStore& store, const FormModel& form)
        : ui_(ui), prompts_(prompts), files_(files), store_(store), form_(form) {}

    void readDirectory();
    // The window's redraw: field 20 of the record current now.
    void drawDirectoryWindow();
    // The user closed the window.
    void closeDirectoryWindow();
    [[nodiscard]] bool directoryWindowOpen() const { return windowOpen_; }

private:
    void openWindow();
    // Appends the entries of the drive's folder that match the pattern.
    void appendMatches(const std::string& folder, const std::string& pattern);

    WindowUi& ui_;
    PromptUi& prompts_;
    FileSystem& files_;
    RecordStore& store_;
    const FormModel& form_;
    bool windowOpen_ = false;
};

}  // namespace orv
