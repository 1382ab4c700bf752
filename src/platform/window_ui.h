#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

// Numbered plain windows: text written into them and a canvas to draw on.
// Every text crossing this interface is a Windows-1252 byte string;
// conversion happens behind it.

namespace orv {

enum WindowStyle : unsigned {
    WindowCaption = 1u << 0,
    WindowSystemMenu = 1u << 1,
    WindowSizingBorder = 1u << 2,
    WindowMinMaxBoxes = 1u << 3,
    WindowVerticalScroll = 1u << 4,
    WindowHorizontalScroll = 1u << 5,
    WindowThinBorder = 1u << 6,  // pop-up without caption
};

struct WindowDef {
    int x = 0, y = 0;           // screen position
    int width = 0, height = 0;  // outer size
    std::string title;
    unsigned style = WindowCaption | WindowSystemMenu;
};

enum class Orientation { Horizontal, Vertical };

class WindowUi {
public:
    virtual ~WindowUi() = default;

    // Plain windows by number. A close request is an event; it closes nothing.
    virtual void openWindow(int window, const WindowDef& def) = 0;
    [[nodiscard]] virtual bool windowOpen(int window) const = 0;
    virtual void setWindowTitle(int window, const std::string& title) = 0;
    virtual void raiseWindow(int window) = 0;
    virtual void closeWindow(int window) = 0;
    // The part of the screen that windows may take.
    [[nodiscard]] virtual Size screenSize() const = 0;
    // Fills the client area with white.
    virtual void clearWindow(int window) = 0;
    // Text in the window's font, black on white, top-left at (x, y).
    virtual void writeText(int window, int x, int y, const std::string& text) = 0;
    // Character height plus external leading of the window's font.
    virtual int lineHeight(int window) const = 0;
    virtual Size clientSize(int window) const = 0;
    virtual void resizeClient(int window, Size size) = 0;
    virtual void setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) = 0;
    virtual void setWindowScrollPos(int window, Orientation bar, int position) = 0;
    // Draws into the window's client area; what was drawn shows, without
    // flicker, once the canvas is gone. Its device capabilities are the
    // screen's, so that lengths come out at their real size.
    [[nodiscard]] virtual std::unique_ptr<Canvas> windowCanvas(int window) = 0;
};

}  // namespace orv
