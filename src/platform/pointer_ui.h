#pragma once

#include "platform/geometry.h"

// The mouse: where it stands, its buttons, waits for a press, the cursor.

namespace orv {

enum class CursorShape { Arrow, Cross };

struct MouseButtons {
    bool left = false;
    bool middle = false;
    bool right = false;
    [[nodiscard]] bool any() const { return left || middle || right; }
};

class PointerUi {
public:
    virtual ~PointerUi() = default;

    virtual Point cursorPos() const = 0;
    virtual Point cursorPosIn(int window) const = 0;  // client coordinates
    virtual MouseButtons mouseButtons() const = 0;
    // Waits until the user presses any mouse button anywhere in the program,
    // handling no other input meanwhile (windows keep their content).
    // Returns the screen position of the press.
    virtual Point waitForMousePress() = 0;
    // Waits until the user dismisses the window: a mouse button pressed
    // anywhere in the program, Esc or Enter, or its close box. No other
    // input is handled meanwhile.
    virtual void waitForDismissal(int window) = 0;
    virtual void setCursorShape(CursorShape shape) = 0;
    virtual void releaseCapture() = 0;
};

}  // namespace orv
