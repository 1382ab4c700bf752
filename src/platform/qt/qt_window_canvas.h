#pragma once

#include <memory>

#include "platform/canvas.h"

namespace orv {

class QtTextWindow;

// A canvas on a window's backing image, measured as the screen the window
// is on; the window shows the drawing once the canvas is gone. Null window:
// a canvas that draws into nothing.
[[nodiscard]] std::unique_ptr<Canvas> makeWindowCanvas(QtTextWindow* window);

// The screen's size in millimetres and pixels. The size a screen reports is
// often wrong; the settings "screen/widthMm" and "screen/heightMm" correct it.
DeviceCaps screenCaps(const QtTextWindow* window);

}  // namespace orv
