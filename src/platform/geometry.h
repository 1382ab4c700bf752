#pragma once

// Screen and client positions and sizes, in pixels.

namespace orv {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle of the screen.
struct ScreenRect {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

}  // namespace orv
