/*
 * Draws the frame, line and circle slots of a form and works out the top left corner of what is
 * drawn. Both functions read the same line parameters: for a circle they are diameters around the
 * first point, otherwise devicePosition turns them into the second point. A change to the geometry
 * in one has to be made in the other.
 */
#include "print/shapes.h"

#include <algorithm>

#include "form/field_type.h"
#include "print/field_font.h"
#include "text/numbers.h"

namespace orv {

void drawLineShape(RenderContext& context, const FieldView& field, const FieldCopy& copy, DevicePoint at) {
    const int slot = field.slot();
    const Colour colour = colourOf(context.form, slot);
    Canvas& canvas = context.canvas();
    canvas.setTextColour(colour);
    const LineParams line = lineParamsOf(context.form, slot);
    // The text colour is already set by now, so it changes even when the slot draws nothing.
    if (!line.drawn()) return;

    canvas.setPen(line.style, line.penWidth, colour);
    const int x = context.deviceX(at.x);
    const int y = context.deviceY(at.y);
    const FieldType type = fieldTypeOf(slot);
    if (type == FieldType::Circle) {
        const DeviceScale& scale = context.state.scale;
        // Each diameter is truncated and capped before the integer halving: 101 pixels give a
        // radius of 50, and with x at 200 the ellipse runs from 150 to 251, the 1 making up for an
        // exclusive right edge.
        const int radiusX = std::min(truncateToInt(line.second * scale.pixelsPerTenthX), DeviceCoordinateLimit) / 2;
        const int radiusY = std::min(truncateToInt(line.third * scale.pixelsPerTenthY), DeviceCoordinateLimit) / 2;
        canvas.drawEllipse(x - radiusX, y - radiusY, x + radiusX + 1, y + radiusY + 1);
        return;
    }
    const DevicePoint end = devicePosition(context, field, copy, line.second, line.third);
    const int x2 = context.deviceX(end.x);
    const int y2 = context.deviceY(end.y);
    if (type == FieldType::Frame) {
        canvas.drawRectangle(x, y, x2 + 1, y2 + 1);
    } else {
        canvas.drawLine(x, y, x2, y2);
    }
}

DevicePoint shapeTopLeft(const RenderContext& context, const FieldView& field, const FieldCopy& copy, DevicePoint at) {
    const LineParams line = lineParamsOf(context.form, field.slot());
    if (fieldTypeOf(field.slot()) == FieldType::Circle) {
        const DeviceScale& scale = context.state.scale;
        return {at.x - line.second * scale.pixelsPerTenthX / 2, at.y - line.third * scale.pixelsPerTenthY / 2};
    }
    // The second point may lie left of the first or above it, so each axis takes the smaller value
    // by itself.
    const DevicePoint end = devicePosition(context, field, copy, line.second, line.third);
    return {std::min(at.x, end.x), std::min(at.y, end.y)};
}

}  // namespace orv
