#pragma once

#include "form/form_model.h"
#include "platform/canvas.h"
#include "print/render_context.h"

namespace orv {

// The slot's font for a device with that many pixels per tenth of a
// millimetre down: a point is taken as 0.375 mm, so size 140 (14 points)
// asks for a character cell of 52.5 tenths of a millimetre.
LogicalFont fieldFontOf(const FormModel& form, int slot, double pixelsPerTenthY);
// The slot's colour: 24-bit RGB, red in the low byte.
Colour colourOf(const FormModel& form, int slot);

// Selects the slot's font on the output device and makes its colour the
// text colour.
void selectFieldFont(RenderContext& context, int slot);

}  // namespace orv
