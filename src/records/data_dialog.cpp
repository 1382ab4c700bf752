#include "records/data_dialog.h"

#include <array>
#include <string>

#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {
namespace {

constexpr int RowPitch = 20;
constexpr int RecordPageStep = 10;

// Buttons and the scroll bar, in the order they are created.
constexpr ControlRow ButtonRows[] = {
    {ControlKind::PushButton, 301, "Suchen", 20, 400, 70, 20},
    {ControlKind::PushButton, 302, "L\xF6schen", 100, 400, 70, 20},
    {ControlKind::PushButton, 303, "Filter", 180, 400, 70, 20},
    {ControlKind::VerticalScrollBar, RecordScrollBarId, "", 600, 20, 20, 377},
    {ControlKind::PushButton, 306, "Laden", 20, 422, 70, 20},
    {ControlKind::PushButton, 307, "Speichern", 100, 422, 70, 20},
    {ControlKind::PushButton, 308, "Drucken", 180, 422, 70, 20},
    {ControlKind::PushButton, 309, "Formular...", 550, 422, 70, 20},
    {ControlKind::PushButton, 310, "Ende", 500, 422, 40, 20},
    {ControlKind::PushButton, 311, "Neueintrag", 340, 422, 70, 20},
    {ControlKind::PushButton, 313, "Sortieren", 420, 422, 70, 20},
    {ControlKind::PushButton, 312, "Buchen", 260, 422, 70, 20},
    {ControlKind::PushButton, 314, "Direktory", 340, 400, 70, 20},
    {ControlKind::PushButton, 315, "Anzeigen", 420, 400, 70, 20},
    {ControlKind::PushButton, 316, "Konto", 500, 400, 40, 20},
    {ControlKind::PushButton, 317, "Import", 550, 400, 70, 20},
    {ControlKind::PushButton, 318, "CSV", 260, 400, 70, 20},
};

}  // namespace

void DataDialog::build() {
    ui_.createDialog(DataDialogNumber,
                     DialogDef{0, 0, 640, 480, "ORVANTI 1.11 Datendialog", "Arial", 13, true});
    ui_.addControl(DataDialogNumber,
                   {ControlKind::LabelCentred, DataHeadingId, "Dateneingabe", 20, 0, 595, 20});
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber,
                       {ControlKind::LabelLeft, 0, formatNumber(k) + ".", 2, RowPitch * k, 100, 17});
    }
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber,
                       {ControlKind::LabelLeft, RowCaptionBaseId + k, "", 20, RowPitch * k, 100, 17});
    }
    ui_.addControl(DataDialogNumber,
                   {ControlKind::LabelLeft, RecordNumberCaptionId, "Nummer", 530, 0, 100, 15});
    for (int k = 1; k <= EditableFieldCount; ++k) {
        ui_.addControl(DataDialogNumber, {ControlKind::Edit, RowEditBaseId + k, "TEXT", 125,
                                          RowPitch * k, 465, 17, true});
    }
    addControls(ui_, DataDialogNumber, ButtonRows);
}

void DataDialog::storeEdits() {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        store_.setField(store_.currentRecord, f, ui_.controlText(DataDialogNumber, RowEditBaseId + f));
    }
}

void DataDialog::syncScrollBar() {
    ui_.setScrollRange(DataDialogNumber, RecordScrollBarId, 1, store_.visibleCount);
    ui_.setScrollPos(DataDialogNumber, RecordScrollBarId, store_.currentPosition);
    if (store_.visibleCount >= 1) store_.currentRecord = store_.visibleList[store_.currentPosition];
}

void DataDialog::showDesignations() {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.setControlText(DataDialogNumber, RowCaptionBaseId + f, form_.text(f, FieldText::Designation));
    }
}

void DataDialog::showRecord() {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.setControlText(DataDialogNumber, RowEditBaseId + f,
                           store_.field(store_.currentRecord, f));
    }
    showDesignations();
    ui_.setControlText(DataDialogNumber, RecordNumberCaptionId,
                       "Nummer " + formatNumber(store_.currentRecord));
    if (ui_.windowOpen(PreviewWindowNumber)) ui_.raiseWindow(PreviewWindowNumber);
}

void DataDialog::scrollRecords(EventKind action, int thumbPosition) {
    storeEdits();
    int position = store_.currentPosition;
    switch (action) {
        case EventKind::LineUp: position -= 1; break;
        case EventKind::LineDown: position += 1; break;
        case EventKind::PageUp: position -= RecordPageStep; break;
        case EventKind::PageDown: position += RecordPageStep; break;
        case EventKind::VerticalThumb: position = thumbPosition; break;
        default: break;
    }
    showPosition(position);
}

void DataDialog::showPosition(int position) {
    store_.moveTo(position);
    syncScrollBar();
    showRecord();
}

void DataDialog::rebuildAndShow() {
    if (store_.rebuildVisibleList() == RebuildOutcome::FilterMatchedNothing) {
        ui_.messageBox(MessageIcon::Exclamation,
                       cp1252(u8"Es ist kein Datensatz vorhanden, der angezeigt werden könnte."), 1,
                       "Filter aus");
    }
    syncScrollBar();
    showRecord();
}

}  // namespace orv
