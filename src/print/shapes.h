#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "print/render_context.h"

namespace orv {

// One copy of a frame, line or circle slot whose first point is at. Frames
// and lines end at their second point on the same label; circles are
// centred on the first point with param2 and param3 as diameters.
void drawLineShape(RenderContext& context, const FieldView& field, const FieldCopy& copy, DevicePoint at);
// The left and top edges of what drawLineShape draws for that copy.
DevicePoint shapeTopLeft(const RenderContext& context, const FieldView& field, const FieldCopy& copy, DevicePoint at);

}  // namespace orv
