#pragma once

#include "platform/dialog_ui.h"
#include "platform/prompt_ui.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// "Neueintrag" and "Löschen": an empty record at the end, or the current
// record removed with every later record moving down one place.

namespace orv {

void newRecord(DialogUi& dialogs, PromptUi& prompts, RecordStore& store, DataDialog& dialog);
void deleteRecord(PromptUi& ui, RecordStore& store, DataDialog& dialog);

}  // namespace orv
