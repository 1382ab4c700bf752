#pragma once

#include "form/form_model.h"
#include "platform/dialog_ui.h"
#include "platform/event.h"
#include "sheets/sheet.h"

// The form dialog edits the form model: the page and label settings above,
// one field slot at a time below, chosen with the field scroll bar. It keeps
// no data of its own.

namespace orv {

class FormDialog {
public:
    FormDialog(DialogUi& ui, FormModel& form) : ui_(ui), form_(form) {}

    // Creates the window and every control; once, on first demand.
    void build();
    [[nodiscard]] bool built() const { return built_; }

    // Fills every control from the model for the current slot; nothing
    // while the dialog has not been built.
    void showFieldInDialog();
    // Copies the settings and the current slot's controls into the model.
    void storeDialogToModel();
    void updateFieldScrollBar();
    // A press on the field scroll bar.
    void onFieldScroll(const Event& event);
    // A label sheet chosen from the list: its grid goes into the settings
    // and shows; what the user typed into the dialog meanwhile stays.
    void takeSheet(const SheetGrid& grid);

private:
    DialogUi& ui_;
    FormModel& form_;
    bool built_ = false;
};

}  // namespace orv
