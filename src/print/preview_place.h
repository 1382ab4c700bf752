#pragma once

#include <optional>

#include "platform/geometry.h"

// Where the preview window opens: beside the dialog that opened it, so that
// it never covers the rows the user types in.

namespace orv {

// The top-left corner of the preview's frame of the given size. Right of the
// dialog and top aligned with it when the screen has room for both side by
// side (left of it when the dialog stands too far right), kept on the
// screen; at (0, 0) on a narrower screen or without a dialog.
[[nodiscard]] Point previewPlace(std::optional<ScreenRect> opener, Size screen, Size preview);

}  // namespace orv
