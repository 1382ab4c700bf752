#pragma once

#include <string>

#include "print/render_context.h"

namespace orv {

// The text of a text-bearing slot for the record drawn: its source text
// with every marker applied. Sets the slot's fieldValue, may write a "#Add"
// counter back into the record or the form, and may print article lines,
// play a sound or draw a picture at the field's position.
std::string buildFieldText(RenderContext& context, int slot, DevicePoint at);

// The markers applied to a text already taken from its source, as for the
// lines of a text file.
std::string applyMarkers(RenderContext& context, int slot, std::string text, DevicePoint at);

}  // namespace orv
