#pragma once

#include <string>

#include "platform/canvas.h"
#include "print/render_context.h"

namespace orv {

// "zentriert" and "rechts", compared exactly; anything else is left.
TextAlignment alignmentOf(const FormModel& form, int slot);

// Draws one copy of a field slot at its device position, by the slot's type.
void drawField(RenderContext& context, const FieldCopy& copy, DevicePoint at);

// A left-aligned text has its top-left corner at the position; a centred
// one is centred on it and a right-aligned one ends at it, both in a box
// from the left edge of the device TextBoxHeight pixels high.
void drawAlignedText(RenderContext& context, int slot, const std::string& text, DevicePoint at);

}  // namespace orv
