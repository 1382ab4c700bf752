/*
 * Carries the current slot's font to the font dialog and back. requestFor turns the stored numbers
 * and texts into a request, and chooseFieldFont writes a confirmed choice into the same fields, so
 * the next opening starts from it.
 */
#include "form/font_choice.h"

#include "text/numbers.h"

namespace orv {
namespace {

// The family lives in the high four bits of pitch and family.
constexpr int FamilyBits = ~0x0F;

FontRequest requestFor(const FieldDef& slot) {
    // The slot's numbers may have a fraction, which is cut off for the integer members of the
    // font.
    const auto number = [&slot](int k) { return truncateToInt(slot.fieldFont[k]); };
    FontRequest request;
    LogicalFont& font = request.font;
    font.face = slot.fieldText[FieldText::FontName].substr(0, FaceNameLimit);
    font.italic = number(FieldFont::Italic) != 0;
    font.underline = number(FieldFont::Underline) != 0;
    font.strikeOut = number(FieldFont::StrikeOut) != 0;
    font.weight = number(FieldFont::Weight);
    font.width = number(FieldFont::Width);
    // Clears the low four bits: 0x22 becomes 0x20.
    font.pitchAndFamily = number(FieldFont::Family) & FamilyBits;
    font.charSet = number(FieldFont::CharSet);
    // A positive height asks for the character cell.
    font.height = number(FieldFont::Size) / 6;
    request.colour = static_cast<Colour>(number(FieldFont::TextColour));
    request.styleName = slot.fieldText[FieldText::FontStyle];
    request.pointSize = number(FieldFont::Size);
    return request;
}

}  // namespace

void chooseFieldFont(FontDialog& fonts, FormModel& form, FormDialog& dialog) {
    FieldDef& slot = form.fields[form.currentField];
    const FontChoice choice = fonts.chooseFont(requestFor(slot));
    // Leaves before the first write, so a cancelled dialog keeps the slot whole.
    if (!choice.confirmed) return;

    const LogicalFont& font = choice.font;
    slot.fieldText[FieldText::FontName] = font.face;
    slot.fieldFont[FieldFont::Italic] = font.italic ? 1 : 0;
    slot.fieldFont[FieldFont::Underline] = font.underline ? 1 : 0;
    slot.fieldFont[FieldFont::StrikeOut] = font.strikeOut ? 1 : 0;
    slot.fieldFont[FieldFont::Weight] = font.weight;
    slot.fieldFont[FieldFont::Width] = font.width;
    slot.fieldFont[FieldFont::Family] = font.pitchAndFamily & FamilyBits;
    slot.fieldFont[FieldFont::CharSet] = font.charSet;
    slot.fieldFont[FieldFont::TextColour] = choice.colour;
    slot.fieldFont[FieldFont::Size] = choice.pointSize;
    slot.fieldText[FieldText::FontStyle] = choice.styleName;
    // Last, so that the form dialog shows the new values.
    dialog.showFieldInDialog();
}

}  // namespace orv
