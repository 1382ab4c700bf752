/*
 * Turns the font values stored for a slot into a LogicalFont and a colour, and sets both on the
 * canvas. The height depends on the vertical device scale, so a font has to be built anew for each
 * device.
 */
#include "print/field_font.h"

#include <algorithm>

#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

constexpr int FaceNameLimit = 32;
constexpr double MillimetresPerPoint = 0.375;
// Pixels of a character cell: some 85 cm at 300 dpi, a sheet's height at
// 2400 dpi.
constexpr int FontHeightLimit = 10000;

}  // namespace

LogicalFont fieldFontOf(const FormModel& form, int slot, double pixelsPerTenthY) {
    const auto number = [&form, slot](int k) { return truncateToInt(form.font(slot, k)); };
    LogicalFont font;
    font.face = leftText(form.text(slot, FieldText::FontName), FaceNameLimit);
    // Size 140 at 2 pixels per tenth gives 140 * 0.375 * 2 = 105 pixels. The clamp keeps the sign
    // of a negative size.
    font.height = std::clamp(truncateToInt(form.font(slot, FieldFont::Size) * MillimetresPerPoint * pixelsPerTenthY),
                             -FontHeightLimit, FontHeightLimit);
    font.width = 0;
    font.escapement = number(FieldFont::Angle);
    // Both angles are equal, so the characters turn together with their baseline.
    font.orientation = font.escapement;
    font.weight = number(FieldFont::Weight);
    font.italic = form.font(slot, FieldFont::Italic) != 0;
    font.underline = form.font(slot, FieldFont::Underline) != 0;
    font.strikeOut = form.font(slot, FieldFont::StrikeOut) != 0;
    font.charSet = number(FieldFont::CharSet);
    // The pitch takes the low four bits and the family those above; the masks keep either from
    // spilling into the other, as in 32 | 2 = 34.
    font.pitchAndFamily = (number(FieldFont::Family) & ~0x0F) | (number(FieldFont::Pitch) & 0x0F);
    return font;
}

Colour colourOf(const FormModel& form, int slot) {
    // The mask drops whatever is stored above the 24 colour bits.
    return static_cast<Colour>(truncateToInt(form.font(slot, FieldFont::TextColour))) & 0xFFFFFFu;
}

void selectFieldFont(RenderContext& context, int slot) {
    context.canvas().selectFont(fieldFontOf(context.form, slot, context.state.scale.pixelsPerTenthY));
    context.canvas().setTextColour(colourOf(context.form, slot));
}

}  // namespace orv
