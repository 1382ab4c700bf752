/*
 * Lets the user move a field or a shape's corner in the preview and take such moves back.
 * pressInPreview keeps the grip, the press point and the field's two position texts in drag_;
 * pointer moves then only draw an outline, and endDrag writes the new texts into the form and
 * records the placement. takeBackPlacement undoes or redoes recorded placements. Both finish in
 * showPlacedSlot, which makes the field current, shows it in the dialog and draws the preview
 * anew.
 */
#include <algorithm>

#include "form/form_dialog.h"
#include "platform/window_numbers.h"
#include "shell/program.h"

// Moving a field, or a shape's second corner, by dragging it in the
// preview; the placements made with the mouse taken back and made again.

namespace orv {

namespace {

bool inClientArea(Point at, Size client) {
    // The far edges lie outside: a client area 400 wide takes x from 0 to 399.
    return at.x >= 0 && at.y >= 0 && at.x < client.width && at.y < client.height;
}

}  // namespace

PreviewMeasure Program::previewMeasure() const {
    const DeviceScale& scale = printEngine_.state().scale;
    constexpr double TenthsPerCentimetre = 100;
    // Turns the scroll position from centimetres into pixels: 2 cm at 0.5 pixels per tenth give 2
    // * 100 * 0.5 = 100 pixels.
    return PreviewMeasure{scale, preview_.scrollX() * TenthsPerCentimetre * scale.pixelsPerTenthX,
                          preview_.scrollY() * TenthsPerCentimetre * scale.pixelsPerTenthY};
}

std::optional<Grip> Program::gripUnderPointer() const {
    if (!preview_.previewOpen() || preview_.wholeSheetShown()) return std::nullopt;
    const Point at = services_.pointer.cursorPosIn(PreviewWindowNumber);
    if (!inClientArea(at, services_.windows.clientSize(PreviewWindowNumber))) return std::nullopt;
    const PreviewMeasure measure = previewMeasure();
    if (measure.scale.pixelsPerTenthX <= 0 || measure.scale.pixelsPerTenthY <= 0) return std::nullopt;
    return gripAt(form, preview_.drawnFields(), measure, at);
}

void Program::pressInPreview() {
    // A drag whose release never came (the window closed under it) ends
    // here and moves nothing.
    drag_.reset();
    services_.windows.showWindowOutline(PreviewWindowNumber, std::nullopt);
    const std::optional<Grip> grip = gripUnderPointer();
    if (!grip) return;
    const FieldDef& field = form.fields[grip->slot];
    // The texts are copied now, as endDrag reckons the new position from them and records them as
    // the state before the move.
    drag_ = FieldDrag{*grip, services_.pointer.cursorPosIn(PreviewWindowNumber), field.fieldText[gripTextX(*grip)],
                      field.fieldText[gripTextY(*grip)]};
}

void Program::onPreviewMouse(const Event& event) {
    switch (event.kind) {
        case EventKind::PointerMove:
            if (drag_) {
                showDragOutline();
            } else {
                showGripUnderPointer();
            }
            break;
        case EventKind::LeftRelease: endDrag(); break;
        case EventKind::RightPress:
            // Gives up a running drag without touching the form; a release that follows finds
            // drag_ empty and does nothing.
            drag_.reset();
            services_.windows.showWindowOutline(PreviewWindowNumber, std::nullopt);
            chooseView();
            break;
        default: break;
    }
}

void Program::chooseView() {
    const Preview::ViewMenu menu = preview_.viewMenu();
    preview_.chooseView(services_.prompts.popupMenu(menu.items, menu.checked));
}

void Program::showGripUnderPointer() {
    const std::optional<Grip> grip = gripUnderPointer();
    const CursorShape shape = !grip                           ? CursorShape::Arrow
                              : grip->kind == GripKind::Field ? CursorShape::Move
                                                              : CursorShape::Corner;
    services_.pointer.setWindowCursor(PreviewWindowNumber, shape);
}

// A press released where it was pressed moves nothing.
void Program::endDrag() {
    if (!drag_) return;
    // Copied before the reset so that drag_ is empty on every way out below.
    const FieldDrag drag = *drag_;
    drag_.reset();
    services_.windows.showWindowOutline(PreviewWindowNumber, std::nullopt);
    const Point at = services_.pointer.cursorPosIn(PreviewWindowNumber);
    if (at == drag.from) return;
    const DeviceScale& scale = printEngine_.state().scale;
    const GripTexts moved =
        draggedTexts(drag.grip, drag.beforeX, drag.beforeY, at.x - drag.from.x, at.y - drag.from.y, scale);
    // Stored before the move is written: done afterwards, the dialog's older entries could
    // overwrite the new position texts.
    if (services_.dialogs.dialogExists(FormDialogNumber)) formDialog_.storeDialogToModel();
    const Placement placement{
        drag.grip.slot, gripTextX(drag.grip), gripTextY(drag.grip), drag.beforeX, drag.beforeY, moved.x, moved.y};
    FieldDef& field = form.fields[placement.slot];
    field.fieldText[placement.textX] = placement.afterX;
    field.fieldText[placement.textY] = placement.afterY;
    placements_.record(placement);
    showPlacedSlot(placement.slot);
}

void Program::showDragOutline() {
    const auto drawn = std::find_if(preview_.drawnFields().begin(), preview_.drawnFields().end(),
                                    [this](const DrawnField& field) { return field.slot == drag_->grip.slot; });
    // A field that is no longer drawn has no box to outline; the drag itself goes on.
    if (drawn == preview_.drawnFields().end()) return;
    const Point at = services_.pointer.cursorPosIn(PreviewWindowNumber);
    // The distance is counted from the press each time, not from the last move, so rounding cannot
    // add up: pressed at x 120 and now at 150, the shift is 30.
    const DeviceBox box = draggedBox(drag_->grip, drawn->box, at.x - drag_->from.x, at.y - drag_->from.y);
    services_.windows.showWindowOutline(PreviewWindowNumber,
                                        Rect{{box.left, box.top}, {box.right - box.left, box.bottom - box.top}});
}

void Program::showPlacedSlot(int slot) {
    // The calls below are given no slot, so the current field must be set before them.
    form.currentField = slot;
    if (services_.dialogs.dialogExists(FormDialogNumber)) formDialog_.updateFieldScrollBar();
    formDialog_.showFieldInDialog();
    preview_.drawPreviewAnew();
}

void Program::takeBackPlacement(EditCommand command) {
    if (command == EditCommand::None) return;
    drag_.reset();
    services_.windows.showWindowOutline(PreviewWindowNumber, std::nullopt);
    if (services_.dialogs.dialogExists(FormDialogNumber)) formDialog_.storeDialogToModel();
    const std::optional<int> slot = command == EditCommand::Undo ? placements_.undo(form) : placements_.redo(form);
    // Without a slot no placement was changed, and the dialog and preview stay as they are.
    if (slot) showPlacedSlot(*slot);
}

}  // namespace orv
