#pragma once

#include <string>

#include "print/render_context.h"

namespace orv {

// After a text field's text was drawn at the position: measured in the
// canvas's font, one that runs past its label's right or bottom edge or past
// the page is noted for the run, or framed in red (never printed) where the
// drawing frames overflows: the preview.
void checkTextFits(RenderContext& context, const FieldView& field, const FieldCopy& copy, const std::string& text,
                   DevicePoint at);

}  // namespace orv
