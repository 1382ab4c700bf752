/*
 * Draws the frame, line and circle slots of a form. drawLineShape reads the pen and the size from
 * the slot's parameters, works out the geometry and hands whole device coordinates to the canvas.
 * shapeTopLeft works out the same geometry in doubles without drawing, so a change to how a shape
 * is placed has to be made in both.
 */
#include "print/shapes.h"

#include <algorithm>
#include <string>

#include "form/field_type.h"
#include "print/field_font.h"
#include "text/numbers.h"

namespace orv {

namespace {

// A pen a sheet wide draws nothing a narrower one would not.
constexpr int PenWidthLimit = 1000;

// a to z and the accented small letters 224 to 254 lose their lower-case bit.
std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& c : capitals) {
        // A plain char may be signed, and then no byte would reach 224. As unsigned, 228 becomes
        // 196 and 'a' (97) becomes 65.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 224 && byte <= 254)) c = static_cast<char>(byte & ~0x20u);
    }
    return capitals;
}

}  // namespace

PenStyle penStyleOf(std::string_view lineStyle) {
    const std::string style = inCapitals(lineStyle);
    if (style == "PUNKT") return PenStyle::Dotted;
    if (style == "STRICH") return PenStyle::Dashed;
    return PenStyle::Solid;
}

int penWidthOf(std::string_view widthText) {
    const double width = parseNumber(widthText);
    // A width of 0.4 truncates to 0 and is raised to 1, 1500 is cut to 1000, and 0 or less gives
    // 1.
    return width > 0 ? std::clamp(truncateToInt(width), 1, PenWidthLimit) : 1;
}

void drawLineShape(RenderContext& context, const FieldCopy& copy, DevicePoint at) {
    const FormModel& form = context.form;
    const int slot = copy.slot;
    const Colour colour = colourOf(form, slot);
    Canvas& canvas = context.canvas();
    canvas.setTextColour(colour);
    const double second = parseNumber(form.text(slot, FieldText::Param2));
    const double third = parseNumber(form.text(slot, FieldText::Param3));
    // Param2 and param3 are the second point of a frame or line and the diameters of a circle;
    // either at 0 or below draws nothing. The text colour has been set by then all the same.
    if (second <= 0 || third <= 0) return;

    canvas.setPen(penStyleOf(form.text(slot, FieldText::Param1)), penWidthOf(form.text(slot, FieldText::Param4)),
                  colour);
    const int x = context.deviceX(at.x);
    const int y = context.deviceY(at.y);
    const FieldType type = fieldTypeOf(slot);
    if (type == FieldType::Circle) {
        const DeviceScale& scale = context.state.scale;
        // The diameter is limited before it is halved as an integer. 101 pixels give a radius of
        // 50 and a box from x - 50 to x + 51, which is 101 across.
        const int radiusX = std::min(truncateToInt(second * scale.pixelsPerTenthX), DeviceCoordinateLimit) / 2;
        const int radiusY = std::min(truncateToInt(third * scale.pixelsPerTenthY), DeviceCoordinateLimit) / 2;
        canvas.drawEllipse(x - radiusX, y - radiusY, x + radiusX + 1, y + radiusY + 1);
        return;
    }
    // The second point goes through the same copy as the first, so grid cell and repeat gap shift
    // both alike.
    const DevicePoint end = devicePosition(context, copy, second, third);
    const int x2 = context.deviceX(end.x);
    const int y2 = context.deviceY(end.y);
    if (type == FieldType::Frame) {
        canvas.drawRectangle(x, y, x2 + 1, y2 + 1);
    } else {
        canvas.drawLine(x, y, x2, y2);
    }
}

DevicePoint shapeTopLeft(const RenderContext& context, const FieldCopy& copy, DevicePoint at) {
    const FormModel& form = context.form;
    const double second = parseNumber(form.text(copy.slot, FieldText::Param2));
    const double third = parseNumber(form.text(copy.slot, FieldText::Param3));
    if (fieldTypeOf(copy.slot) == FieldType::Circle) {
        const DeviceScale& scale = context.state.scale;
        return {at.x - second * scale.pixelsPerTenthX / 2, at.y - third * scale.pixelsPerTenthY / 2};
    }
    const DevicePoint end = devicePosition(context, copy, second, third);
    // The second point may lie left of or above the first, so the smaller value is taken for each
    // axis on its own.
    return {std::min(at.x, end.x), std::min(at.y, end.y)};
}

}  // namespace orv
