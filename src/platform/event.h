#pragma once

#include "platform/geometry.h"

// What the event pump hands to the one event handler. The codes are the
// program's own event kinds; the handler routes by them.

namespace orv {

enum class EventKind {
    None,
    // The left mouse button pressed in one of the program's windows; a
    // scroll bar reports its own press as a scroll.
    LeftPress,
    CloseRequest,
    LineUp,
    LineDown,
    LineLeft,
    LineRight,
    PageUp,
    PageDown,
    PageLeft,
    PageRight,
    VerticalThumb,
    HorizontalThumb,
    Resized,
    Redraw,
    Control,
};

// A step or a released thumb of a scroll bar.
[[nodiscard]] constexpr bool isScroll(EventKind kind) {
    return kind >= EventKind::LineUp && kind <= EventKind::HorizontalThumb;
}

// A dialog or a plain window by its number (platform/window_numbers.h).
struct WindowRef {
    enum class Type { None, Dialog, Window };
    Type type = Type::None;
    int number = 0;

    static constexpr WindowRef dialog(int n) { return {Type::Dialog, n}; }
    static constexpr WindowRef window(int n) { return {Type::Window, n}; }
    friend bool operator==(const WindowRef&, const WindowRef&) = default;
};

// How a control event came about, so that a waiting term entry can tell a
// push button from a check box that happens to carry a high identifier.
enum class ControlUse { None, ButtonPressed, Toggled, TextChanged, RowChosen };

struct Event {
    EventKind kind = EventKind::None;
    WindowRef window;
    int controlId = 0;  // the dialog control, also the scroll bar that moved
    ControlUse use = ControlUse::None;
    Point cursor;       // screen position when the event was posted
    int scrollPos = 0;  // the thumbs: where the scroll box was released
};

}  // namespace orv
