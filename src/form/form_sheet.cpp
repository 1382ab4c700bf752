/*
 * Carries a label sheet's grid into the form's settings as text, the form in which the dialog's
 * edits and the form file hold them.
 */
#include "form/form_sheet.h"

#include "text/numbers.h"

namespace orv {

void applySheetToForm(const SheetGrid& grid, FormModel& form) {
    const std::pair<int, int> settings[] = {
        {FormSetting::StartX, grid.startX},         {FormSetting::StartY, grid.startY},
        {FormSetting::LabelWidth, grid.labelWidth}, {FormSetting::LabelHeight, grid.labelHeight},
        {FormSetting::CountAcross, grid.across},    {FormSetting::CountDown, grid.down},
        {FormSetting::GapAcross, grid.gapAcross},   {FormSetting::GapDown, grid.gapDown},
    };
    // Replaces whatever text was there, even for a zero.
    for (const auto& [setting, value] : settings) form.settings[setting] = formatNumber(value);
}

}  // namespace orv
