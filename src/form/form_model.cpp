/*
 * Puts the form into its starting state, brings a slot to the values a dialog store would leave,
 * and tells whether the form differs from a new one.
 */
#include "form/form_model.h"

#include "text/file_words.h"
#include "text/numbers.h"

namespace orv {

void FormModel::reset() {
    settings.fill(std::string());
    for (FieldDef& slot : fields) {
        slot.fieldText.fill(std::string());
        slot.fieldFont.fill(0.0);
        slot.fieldText[FieldText::FontName] = "Arial";
        slot.fieldFont[FieldFont::Weight] = 400;
        slot.fieldFont[FieldFont::Family] = 32;
        slot.fieldFont[FieldFont::Size] = 140;
    }
    currentField = 1;
}

void settleStoredSlot(FieldDef& slot) {
    const std::string& angle = slot.fieldText[FieldText::AngleText];
    slot.fieldFont[FieldFont::Angle] = parseNumber(angle);
    slot.fieldFont[FieldFont::Pitch] = 2;
    std::string& printOnce = slot.fieldText[FieldText::PrintOnce];
    printOnce = printOnce == FileWord::On ? FileWord::On : FileWord::Off;
    std::string& alignment = slot.fieldText[FieldText::Alignment];
    const bool aligned = alignment == FileWord::Right || alignment == FileWord::Centred;
    // Any angle text forces left, even "0": "rechts" with the angle "90" becomes "links".
    if (!aligned || !angle.empty()) alignment = FileWord::Left;
}

bool FormModel::holdsDesign() const {
    // Built once, on the first call; the current slot and the file name are not compared.
    static const FormModel fresh;
    return settings != fresh.settings || fields != fresh.fields;
}

}  // namespace orv
