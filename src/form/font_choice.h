#pragma once

#include "form/form_dialog.h"
#include "form/form_model.h"
#include "platform/font_dialog.h"

namespace orv {

// The font dialog for the current field slot, started from the slot's font.
// A confirmed choice replaces face, effects, weight, width, family,
// character set, colour, size and style name and is shown in the form
// dialog; a cancelled one changes nothing. Angle and pitch are not the
// dialog's and stay.
void chooseFieldFont(FontDialog& fonts, FormModel& form, FormDialog& dialog);

}  // namespace orv
