#pragma once

#include <string>

#include "print/render_context.h"

// The files are found as a system that ignores case finds them, so the paths
// of forms made there (RED.BMP, sub\red.bmp) name the files they named.

namespace orv {

// A Windows bitmap file with its top-left corner at the position, stretched
// when the picture says so, otherwise at its own size in device pixels. A
// missing file is reported.
void drawPicture(RenderContext& context, const PictureParams& picture, DevicePoint at);

// Plays a wave file to its end; a missing file is passed over in silence,
// one that cannot be played is reported.
void playWave(RenderContext& context, const std::string& path);

}  // namespace orv
