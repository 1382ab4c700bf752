#pragma once

#include "form/form_model.h"
#include "sheets/sheet.h"

namespace orv {

// Sets the form's start point, label size, counts and gaps to the sheet's
// grid; nothing else of the form changes.
void applySheetToForm(const SheetGrid& grid, FormModel& form);

}  // namespace orv
