#pragma once

#include <string>

#include "platform/canvas.h"
#include "print/render_context.h"

// Texts are drawn as far as they can be shown (text/shown_text.h).

namespace orv {

// Centred on the position or ending at it, in a box from the device's left
// edge TextBoxHeight pixels high.
void drawBoxedText(RenderContext& context, TextAlignment alignment, const std::string& text, DevicePoint at);

// A text in the box from left to right, TextBoxHeight pixels high.
void drawTextBox(RenderContext& context, int left, int right, int top, const std::string& text,
                 TextAlignment alignment);

// A left-aligned text has its top-left corner at the position; a centred
// one is centred on it and a right-aligned one ends at it, both in a box
// from the left edge of the device TextBoxHeight pixels high.
// The field's alignment decides.
void drawAlignedText(RenderContext& context, const FieldView& field, const std::string& text, DevicePoint at);

}  // namespace orv
