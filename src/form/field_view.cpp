/*
 * Turns a slot's stored texts into numbers, flags and pen settings for drawing, without changing
 * the form. FieldView parses a text afresh on each call, while the free functions gather the
 * parameters of one slot type into a struct. Values that are unknown or too small give a default:
 * left alignment, a solid pen, a gap of 1.
 */
#include "form/field_view.h"

#include <algorithm>

#include "text/file_words.h"
#include "text/numbers.h"

namespace orv {

namespace {

// A pen a sheet wide draws nothing a narrower one would not.
constexpr int PenWidthLimit = 1000;
constexpr double DefaultLineStep = 5;  // tenths of a millimetre

// a to z and the accented small letters 224 to 254 lose their lower-case bit.
std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& c : capitals) {
        // Through unsigned char, as a signed char holds bytes from 128 up as negative and would
        // miss the second range. 228 becomes 196; 255 is left out because it would become 223,
        // which is no capital.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 224 && byte <= 254)) c = static_cast<char>(byte & ~0x20u);
    }
    return capitals;
}

}  // namespace

// Only asks whether both texts are there, so a position of "0" counts as placed.
bool FieldView::placed() const { return !text(FieldText::PosX).empty() && !text(FieldText::PosY).empty(); }

double FieldView::posX() const { return parseNumber(text(FieldText::PosX)); }

double FieldView::posY() const { return parseNumber(text(FieldText::PosY)); }

double FieldView::atLeastOne(int k) const { return std::max(1.0, parseNumber(text(k))); }

double FieldView::repeatAcross() const { return atLeastOne(FieldText::RepeatAcross); }

double FieldView::repeatDown() const { return atLeastOne(FieldText::RepeatDown); }

double FieldView::repeatGapX() const { return atLeastOne(FieldText::RepeatGapX); }

double FieldView::repeatGapY() const { return atLeastOne(FieldText::RepeatGapY); }

// A text that is neither on nor off prints once, yet is not placedFromCorner: the two methods tell
// three cases apart.
bool FieldView::printsOnce() const { return text(FieldText::PrintOnce) != FileWord::Off; }

bool FieldView::placedFromCorner() const { return text(FieldText::PrintOnce) == FileWord::On; }

TextAlignment FieldView::alignment() const {
    const std::string& alignment = text(FieldText::Alignment);
    if (alignment == FileWord::Centred) return TextAlignment::Centred;
    if (alignment == FileWord::Right) return TextAlignment::Right;
    return TextAlignment::Left;
}

PictureParams pictureParamsOf(const FormModel& form, int slot) {
    return PictureParams{form.text(slot, FieldText::Param1), parseNumber(form.text(slot, FieldText::Param2)),
                         parseNumber(form.text(slot, FieldText::Param3))};
}

PenStyle penStyleOf(std::string_view lineStyle) {
    const std::string style = inCapitals(lineStyle);
    if (style == "PUNKT") return PenStyle::Dotted;
    if (style == "STRICH") return PenStyle::Dashed;
    return PenStyle::Solid;
}

int penWidthOf(std::string_view widthText) {
    const double width = parseNumber(widthText);
    // The fraction is cut before the clamp, so 0.4 becomes 0 and is raised to 1, while 2500 comes
    // down to 1000.
    return width > 0 ? std::clamp(truncateToInt(width), 1, PenWidthLimit) : 1;
}

LineParams lineParamsOf(const FormModel& form, int slot) {
    // Follows the member order of LineParams, not that of the parameters: the pen width, second
    // here, is Param4.
    return LineParams{penStyleOf(form.text(slot, FieldText::Param1)), penWidthOf(form.text(slot, FieldText::Param4)),
                      parseNumber(form.text(slot, FieldText::Param2)), parseNumber(form.text(slot, FieldText::Param3))};
}

TextFileParams textFileParamsOf(const FormModel& form, int slot) {
    const double step = parseNumber(form.text(slot, FieldText::Param2));
    return TextFileParams{form.text(slot, FieldText::Param1), step > 0 ? step : DefaultLineStep};
}

}  // namespace orv
