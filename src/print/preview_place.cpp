/*
 * Works out a window corner from plain sizes alone, touching no window.
 */
#include "print/preview_place.h"

#include <algorithm>

namespace orv {

Point previewPlace(std::optional<ScreenRect> opener, Size screen, Size preview) {
    if (!opener || screen.width < opener->width + preview.width) return Point{0, 0};
    int x = opener->x + opener->width;
    if (x + preview.width > screen.width) {
        const int left = opener->x - preview.width;
        x = left >= 0 ? left : screen.width - preview.width;
    }
    // A preview taller than the screen gets y 0; the max keeps clamp's upper bound from falling
    // below its lower one.
    const int y = std::clamp(opener->y, 0, std::max(0, screen.height - preview.height));
    return Point{x, y};
}

}  // namespace orv
