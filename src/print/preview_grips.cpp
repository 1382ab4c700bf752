/*
 * Finds what a press in the preview takes hold of and works out the result of dragging it. gripAt
 * searches the fields of the last drawing, gripTextX and gripTextY name the two form texts the
 * grip changes, and draggedTexts turns the pixels of the drag into new values for them. draggedBox
 * gives the matching box on the screen. The form is read but not changed here, so storing the
 * texts is up to the caller. The measure must come from the same drawing as the fields, or corners
 * are sought in the wrong place.
 */
#include "print/preview_grips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "form/field_type.h"
#include "form/field_view.h"
#include "text/numbers.h"

namespace orv {

namespace {

// Circles keep their centre: the corner moves half as far as a diameter grows.
constexpr double CircleCornerShare = 0.5;

// A picture that is not stretched has no corner to pull and can just be moved, like a text.
bool hasCorner(const FormModel& form, int slot) {
    const FieldType type = fieldTypeOf(slot);
    if (isShape(type)) return true;
    return type == FieldType::Picture && pictureParamsOf(form, slot).stretched();
}

// The second corner on the first label, in tenths of a millimetre.
struct Tenths {
    double x = 0;
    double y = 0;
};
// The parameters mean different things: a circle's are diameters around its centre, a picture's
// are its size, and those of the other shapes are the corner itself. A circle at 500 with a
// diameter of 200 has its corner at 600.
Tenths cornerOf(const FormModel& form, int slot) {
    const FieldView field(form, slot);
    const double second = parseNumber(form.text(slot, FieldText::Param2));
    const double third = parseNumber(form.text(slot, FieldText::Param3));
    switch (fieldTypeOf(slot)) {
        case FieldType::Circle:
            return {field.posX() + second * CircleCornerShare, field.posY() + third * CircleCornerShare};
        case FieldType::Picture: return {field.posX() + second, field.posY() + third};
        default: return {second, third};
    }
}

}  // namespace

std::optional<Grip> gripAt(const FormModel& form, const std::vector<DrawnField>& drawn, const PreviewMeasure& measure,
                           Point at) {
    const DeviceScale& scale = measure.scale;
    // The one drawn last lies on top.
    for (std::size_t k = drawn.size(); k-- > 0;) {
        const DrawnField& field = drawn[k];
        if (!hasCorner(form, field.slot)) continue;
        const Tenths corner = cornerOf(form, field.slot);
        const double x = scale.originX + corner.x * scale.pixelsPerTenthX - measure.offsetX;
        const double y = scale.originY + corner.y * scale.pixelsPerTenthY - measure.offsetY;
        if (std::abs(at.x - x) <= GripMargin && std::abs(at.y - y) <= GripMargin) {
            return Grip{field.slot, GripKind::Corner};
        }
    }
    // Of the fields under the point the smallest, so that a text inside a
    // frame can be taken; of equal ones the one on top.
    const DrawnField* taken = nullptr;
    // Widened before multiplying, so that the area of a large box does not overflow an int.
    const auto area = [](const DeviceBox& box) {
        return static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
    };
    for (std::size_t k = drawn.size(); k-- > 0;) {
        const DrawnField& field = drawn[k];
        // The margin lets a thin line be taken, whose box has hardly any area.
        if (!field.box.contains(at.x, at.y, GripMargin)) continue;
        if (!taken || area(field.box) < area(taken->box)) taken = &field;
    }
    if (!taken) return std::nullopt;
    return Grip{taken->slot, GripKind::Field};
}

int gripTextX(const Grip& grip) { return grip.kind == GripKind::Field ? FieldText::PosX : FieldText::Param2; }

int gripTextY(const Grip& grip) { return grip.kind == GripKind::Field ? FieldText::PosY : FieldText::Param3; }

GripTexts draggedTexts(const Grip& grip, const std::string& beforeX, const std::string& beforeY, int pixelsX,
                       int pixelsY, const DeviceScale& scale) {
    // A circle's diameter grows by twice the drag. With 0.4 pixels per tenth, 10 pixels are 25
    // tenths: a diameter of 200 becomes 250, while a position of 200 becomes 225.
    const bool diameters = grip.kind == GripKind::Corner && fieldTypeOf(grip.slot) == FieldType::Circle;
    const double share = diameters ? 1 / CircleCornerShare : 1;
    const auto moved = [share](const std::string& before, int pixels, double pixelsPerTenth) {
        return formatNumber(std::round(parseNumber(before) + share * pixels / pixelsPerTenth));
    };
    return GripTexts{moved(beforeX, pixelsX, scale.pixelsPerTenthX), moved(beforeY, pixelsY, scale.pixelsPerTenthY)};
}

DeviceBox draggedBox(const Grip& grip, const DeviceBox& drawn, int pixelsX, int pixelsY) {
    if (grip.kind == GripKind::Field) {
        return DeviceBox{drawn.left + pixelsX, drawn.top + pixelsY, drawn.right + pixelsX, drawn.bottom + pixelsY};
    }
    // The centre stays in place, so the opposite edges move the other way by the same distance.
    const bool circle = fieldTypeOf(grip.slot) == FieldType::Circle;
    const int left = circle ? drawn.left - pixelsX : drawn.left;
    const int top = circle ? drawn.top - pixelsY : drawn.top;
    const int right = drawn.right + pixelsX;
    const int bottom = drawn.bottom + pixelsY;
    // A corner dragged past the opposite edge swaps the two: left 10 and right 50 dragged by -60
    // give a box from -10 to 10.
    return DeviceBox{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace orv
