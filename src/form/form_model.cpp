/*
 * Puts a form into its starting state and tells whether a form still equals a new one.
 */
#include "form/form_model.h"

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

bool FormModel::holdsDesign() const {
    // Built once, through the constructor's reset(). The current slot and the file name do not
    // count as design.
    static const FormModel fresh;
    return settings != fresh.settings || fields != fresh.fields;
}

}  // namespace orv
