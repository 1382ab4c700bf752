#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "print/render_context.h"

namespace orv {

// "PUNKT" dotted, "STRICH" dashed, compared in capitals; anything else solid.
PenStyle penStyleOf(std::string_view lineStyle);
// Device pixels, at least 1.
int penWidthOf(std::string_view widthText);

// One copy of a frame, line or circle slot whose first point is at. Frames
// and lines end at their second point on the same label; circles are
// centred on the first point with param2 and param3 as diameters.
void drawLineShape(RenderContext& context, const FieldCopy& copy, DevicePoint at);
// The left and top edges of what drawLineShape draws for that copy.
DevicePoint shapeTopLeft(const RenderContext& context, const FieldCopy& copy, DevicePoint at);

}  // namespace orv
