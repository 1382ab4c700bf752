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

struct Rect {
    Point topLeft;
    Size size;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace orv
