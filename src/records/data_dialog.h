#pragma once

#include <functional>
#include <utility>

#include "form/form_model.h"
#include "platform/dialog_ui.h"
#include "platform/event.h"
#include "platform/prompt_ui.h"
#include "records/record_store.h"

// The data dialog: 19 labelled edit rows showing fields 1..19 of the current
// record, the record scroll bar and the buttons of the record operations.
// It keeps no data of its own.

namespace orv {

class DataDialog {
public:
    DataDialog(DialogUi& ui, PromptUi& prompts, RecordStore& store, const FormModel& form)
        : ui_(ui), prompts_(prompts), store_(store), form_(form) {}

    // Creates the window and every control; called once at start-up.
    void build();

    // The edit rows the user changed into the current record; typing into a
    // store without records makes its record 1.
    void storeEdits();
    // Scroll bar range and position from the visible list; current record after it.
    void syncScrollBar();
    // Rows, captions and record number from the store and the form; then
    // what is to follow the record shown (the preview).
    void showRecord();
    void setRecordShown(std::function<void()> shown) { recordShown_ = std::move(shown); }
    // Row captions from the designations of form slots 1..19.
    void showDesignations();
    // Shows the record at a position of the visible list, clamped to it.
    void showPosition(int position);
    // A press on the record scroll bar.
    void scrollRecords(EventKind action, int thumbPosition);
    // Rebuilds the visible list and shows its first record; a filter that
    // matches nothing is reported.
    void rebuildAndShow();

private:
    DialogUi& ui_;
    PromptUi& prompts_;
    RecordStore& store_;
    const FormModel& form_;
    std::function<void()> recordShown_;
};

}  // namespace orv
