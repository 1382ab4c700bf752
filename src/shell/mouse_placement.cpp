#include "form/field_type.h"
#include "platform/window_numbers.h"
#include "shell/program.h"
#include "text/numbers.h"

// Placing the current field with the mouse in the preview: one press for
// most slots, two for frames, lines and circles (first point, then the
// second corner or the diameters).

namespace orv {

void Program::placeWithMouse() {
    if (shell.placementState == PlacementState::Idle) return;
    const Point at = services_.pointer.cursorPosIn(PreviewWindowNumber);
    const Size client = services_.windows.clientSize(PreviewWindowNumber);
    // No lower bound: a press left of or above the preview places too.
    if (at.x >= client.width || at.y >= client.height) return;
    const DeviceScale& scale = printEngine_.state().scale;
    if (scale.pixelsPerTenthX <= 0 || scale.pixelsPerTenthY <= 0) return;  // nothing measured yet
    const std::string px =
        formatNumber(floorNumber((at.x - scale.originX) / scale.pixelsPerTenthX + 100.0 * preview_.scrollX()));
    const std::string py =
        formatNumber(floorNumber((at.y - scale.originY) / scale.pixelsPerTenthY + 100.0 * preview_.scrollY()));

    const int slot = form.currentField;
    FieldDef& field = form.fields[slot];
    const bool firstPoint = shell.placementState == PlacementState::AwaitFirstPoint;
    field.fieldText[firstPoint ? FieldText::PosX : FieldText::Param2] = px;
    field.fieldText[firstPoint ? FieldText::PosY : FieldText::Param3] = py;
    preview_.drawPreviewAnew();
    formDialog_.showFieldInDialog();
    if (firstPoint && isShape(fieldTypeOf(slot))) {
        shell.placementState = PlacementState::AwaitSecondPoint;
    } else {
        shell.placementState = PlacementState::Idle;
        services_.pointer.setCursorShape(CursorShape::Arrow);
    }
}

}  // namespace orv
