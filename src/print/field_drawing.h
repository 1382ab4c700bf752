#pragma once

#include "platform/canvas.h"
#include "print/render_context.h"

namespace orv {

// Draws one copy of a field slot at its device position, by the slot's type.
void drawField(RenderContext& context, const FieldCopy& copy, DevicePoint at);

}  // namespace orv
