#pragma once

// What the event pump hands to the one event handler. The codes are the
// program's own event kinds; the handler routes by them.

namespace orv {

enum class EventKind : int {
    None = 0,
    Key = 1,
    Mouse = 2,
    MouseHeld = 3,
    CloseRequest = 4,
    Minimised = 5,
    Maximised = 6,
    LineUp = 7,
    LineDown = 8,
    LineLeft = 9,
    LineRight = 10,
    PageUp = 11,
    PageDown = 12,
    PageLeft = 13,
    PageRight = 14,
    VerticalThumb = 15,
    HorizontalThumb = 16,
    Moved = 17,
    Resized = 18,
    Menu = 20,
    Redraw = 21,
    Control = 30,
};

// Message numbers carried by an event: the handler tests the left press;
// the preview also hears the pointer move, the left button's release and
// the right press (kind Mouse).
constexpr int MouseMoveMessage = 512;
constexpr int LeftButtonDownMessage = 513;
constexpr int LeftButtonUpMessage = 514;
constexpr int RightButtonDownMessage = 516;
constexpr int MiddleButtonDownMessage = 519;
constexpr int CommandMessage = 273;
constexpr int HorizontalScrollMessage = 276;
constexpr int VerticalScrollMessage = 277;

// A dialog by number (1 form, 2 data, 3 articles, 6 import, 7 sheets) or a plain
// window by number (2 preview, 3 journal viewer / print status, 4 record text).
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

// What a key event asks of the program beside typing: Ctrl+Z and Ctrl+Y.
enum class EditCommand { None, Undo, Redo };

struct Event {
    EventKind kind = EventKind::None;
    int message = 0;
    WindowRef window;
    int controlId = 0;
    ControlUse use = ControlUse::None;
    int cursorX = 0;  // screen position when the message was posted
    int cursorY = 0;
    int scrollPos = 0;  // kinds 15 and 16: where the scroll box was released
    EditCommand command = EditCommand::None;  // kind Key
};

}  // namespace orv
