/*
 * Builds the data window and carries text between its 19 edit rows and the store's current record.
 * Two numbers must stay in step: currentPosition counts within the visible list, currentRecord is
 * the record found there. Moving therefore follows a fixed order: storeEdits while the old record
 * is still current, then the new position, then syncScrollBar to derive the record, then
 * showRecord to fill the rows.
 */
#include "records/data_dialog.h"

#include <array>
#include <string>

#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "text/numbers.h"
#include "text/program_version.h"
#include "text/translate.h"

namespace orv {
namespace {

// Row k sits at y = 20 * k: row 19 starts at 380 and, 17 high, ends at 397, just above the first
// row of buttons at 400.
constexpr int RowPitch = 20;
constexpr int RecordPageStep = 10;

// Buttons and the scroll bar, in the order they are created.
constexpr ControlRow ButtonRows[] = {
    {ControlKind::PushButton, DataControl::Search, trKey(u8"Suchen"), 20, 400, 70, 20},
    {ControlKind::PushButton, DataControl::Delete, trKey(u8"Löschen"), 100, 400, 70, 20},
    {ControlKind::PushButton, DataControl::Filter, trKey(u8"Filter"), 180, 400, 70, 20},
    {ControlKind::VerticalScrollBar, DataControl::RecordScrollBar, u8"", 600, 20, 20, 377},
    {ControlKind::PushButton, DataControl::Load, trKey(u8"Laden"), 20, 422, 70, 20},
    {ControlKind::PushButton, DataControl::Save, trKey(u8"Speichern"), 100, 422, 70, 20},
    {ControlKind::PushButton, DataControl::Print, trKey(u8"Drucken"), 180, 422, 70, 20},
    {ControlKind::PushButton, DataControl::FormDialog, trKey(u8"Formular..."), 550, 422, 70, 20},
    {ControlKind::PushButton, DataControl::End, trKey(u8"Ende"), 500, 422, 40, 20},
    {ControlKind::PushButton, DataControl::NewRecord, trKey(u8"Neueintrag"), 340, 422, 70, 20},
    {ControlKind::PushButton, DataControl::Sort, trKey(u8"Sortieren"), 420, 422, 70, 20},
    {ControlKind::PushButton, DataControl::Book, trKey(u8"Buchen"), 260, 422, 70, 20},
    {ControlKind::PushButton, DataControl::Directory, trKey(u8"Direktory"), 340, 400, 70, 20},
    {ControlKind::PushButton, DataControl::Preview, trKey(u8"Anzeigen"), 420, 400, 70, 20},
    {ControlKind::PushButton, DataControl::Journal, trKey(u8"Konto"), 500, 400, 40, 20},
    {ControlKind::PushButton, DataControl::Import, trKey(u8"Import"), 550, 400, 70, 20},
    {ControlKind::PushButton, DataControl::Csv, u8"CSV", 260, 400, 70, 20},
};

}  // namespace

void DataDialog::build() {
    DialogDef dialog{0, 0, 640, 480, std::string(ProgramTitle) + tr(u8" Datendialog"), "Arial", 13, true};
    dialog.enterMovesOn = true;  // the rows are filled in one after the other
    ui_.createDialog(DataDialogNumber, dialog);
    ui_.addControl(DataDialogNumber,
                   {ControlKind::LabelCentred, DataControl::Heading, tr(u8"Dateneingabe"), 20, 0, 595, 20});
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber, {ControlKind::LabelLeft, DataControl::RowNumber, formatNumber(k) + ".", 2,
                                          RowPitch * k, 100, 17});
    }
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber,
                       {ControlKind::LabelLeft, DataControl::rowCaption(k), "", 20, RowPitch * k, 100, 17});
    }
    ui_.addControl(DataDialogNumber,
                   {ControlKind::LabelLeft, DataControl::RecordNumber, tr(u8"Nummer"), 530, 0, 100, 15});
    // The edits get identifiers 201..219, the captions above 122..140. "TEXT" is a filler that
    // stands until showRecord writes the first values.
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber,
                       {ControlKind::Edit, DataControl::rowEdit(k), "TEXT", 125, RowPitch * k, 465, 17, true});
    }
    addControls(ui_, DataDialogNumber, ButtonRows);
}

// Writes to whatever currentRecord names at the time, so it has to run before the position
// changes; afterwards the typed text would land in the wrong record.
void DataDialog::storeEdits() {
    if (store_.recordCount == 0) {
        // Typing into a store without records makes its first record.
        bool typed = false;
        for (int f = 1; f <= EditableFieldCount; ++f) {
            typed = typed || !ui_.controlText(DataDialogNumber, DataControl::rowEdit(f)).empty();
        }
        if (!typed) return;
        store_.startFirstRecord();
        // May set currentRecord from the visible list, so it comes before the loop below, which
        // uses that number as its target.
        syncScrollBar();
    }
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.storeControlText(DataDialogNumber, DataControl::rowEdit(f), store_.records[store_.currentRecord][f]);
    }
}

// With visible records 4, 7 and 9 and position 2, the bar runs from 1 to 3 and currentRecord
// becomes 7. An empty list has no entry to read, so currentRecord then keeps its number.
void DataDialog::syncScrollBar() {
    ui_.setScrollRange(DataDialogNumber, DataControl::RecordScrollBar, 1, store_.visibleCount);
    ui_.setScrollPos(DataDialogNumber, DataControl::RecordScrollBar, store_.currentPosition);
    if (store_.visibleCount >= 1) store_.currentRecord = store_.visibleList[store_.currentPosition];
}

void DataDialog::showDesignations() {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.setControlText(DataDialogNumber, DataControl::rowCaption(f), form_.text(f, FieldText::Designation));
    }
}

void DataDialog::showRecord() {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.setControlText(DataDialogNumber, DataControl::rowEdit(f), store_.field(store_.currentRecord, f));
    }
    showDesignations();
    ui_.setControlText(DataDialogNumber, DataControl::RecordNumber,
                       tr(u8"Nummer ") + formatNumber(store_.currentRecord));
    // Runs last, when rows and number already show the new record. Until setRecordShown is called
    // the function is empty, and calling it would throw.
    if (recordShown_) recordShown_();
}

void DataDialog::scrollRecords(EventKind action, int thumbPosition) {
    storeEdits();
    // Read after storeEdits, which may just have made the first record.
    int position = store_.currentPosition;
    switch (action) {
        case EventKind::LineUp: position -= 1; break;
        case EventKind::LineDown: position += 1; break;
        // No bounds are checked here: a page up from position 5 asks for -5, and the clamping is
        // left to moveTo. An action not listed keeps the position but still redraws the record.
        case EventKind::PageUp: position -= RecordPageStep; break;
        case EventKind::PageDown: position += RecordPageStep; break;
        case EventKind::VerticalThumb: position = thumbPosition; break;
        default: break;
    }
    showPosition(position);
}

// Each step needs the one before: moveTo sets the position, syncScrollBar turns it into a record
// number, showRecord reads that number.
void DataDialog::showPosition(int position) {
    store_.moveTo(position);
    syncScrollBar();
    showRecord();
}

// Text still in the edit rows is overwritten, not stored; a caller that wants it kept calls
// storeEdits first. The bar and the rows are refreshed whether or not the filter matched.
void DataDialog::rebuildAndShow() {
    if (store_.rebuildVisibleList() == RebuildOutcome::FilterMatchedNothing) {
        prompts_.messageBox(MessageIcon::Exclamation,
                            tr(u8"Es ist kein Datensatz vorhanden, der angezeigt werden könnte."), 1,
                            tr(u8"Filter aus"));
    }
    syncScrollBar();
    showRecord();
}

}  // namespace orv
