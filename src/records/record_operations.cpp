/*
 * Adds an empty record at the end of the store or removes the current one, then has the dialog
 * show the result. Both keep the records in use without gaps in 1..recordCount. The visible list
 * holds record numbers, so adding extends it and deleting has it rebuilt.
 */
#include "records/record_operations.h"

#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "text/translate.h"

namespace orv {

void newRecord(DialogUi& dialogs, PromptUi& prompts, RecordStore& store, DataDialog& dialog) {
    // Text still in the rows belongs to the record shown until now, so it is stored before the
    // position changes.
    dialog.storeEdits();
    if (store.recordCount >= RecordCapacity) {
        prompts.messageBox(MessageIcon::Exclamation, tr(u8"Maximale Dateneingabe erreicht!"), 1, tr(u8" Ok "));
        return;
    }
    store.recordCount += 1;
    store.records[store.recordCount] = DataRecord{};
    // The new record is listed even under a filter it does not match; the next rebuild applies the
    // terms to it.
    store.appendVisible(store.recordCount);
    dialog.syncScrollBar();
    dialog.showRecord();
    // The new record is typed from its first row, wherever the user was.
    dialogs.focusControl(DataDialogNumber, DataControl::rowEdit(1));
}

void deleteRecord(PromptUi& ui, RecordStore& store, DataDialog& dialog) {
    if (ui.messageBox(MessageIcon::Question, tr(u8"Wollen Sie wirklich diesen Datensatz löschen?"), 1,
                      tr(u8" Ja |Nein")) != 1 ||
        store.recordCount < 1) {
        return;
    }
    // With 5 records and the third current, 4 and 5 move to 3 and 4, place 5 is emptied and the
    // count becomes 4. A sole record is only emptied, so the count stays at 1.
    for (int r = store.currentRecord; r < store.recordCount; ++r) store.records[r] = store.records[r + 1];
    store.records[store.recordCount].fill(std::string());
    if (store.recordCount > 1) store.recordCount -= 1;
    dialog.rebuildAndShow();
}

}  // namespace orv
