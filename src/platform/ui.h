#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/event.h"

// The user-interface services the program calls: numbered dialogs with
// controls addressed by identifier, numbered plain windows, message boxes,
// the file dialog, the mouse, and the event pump. Every text crossing this
// interface is a Windows-1252 byte string; conversion happens behind it.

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

constexpr Colour DialogGrey = rgb(192, 192, 192);

enum class ControlKind {
    LabelLeft,
    LabelCentred,
    LabelRight,
    Frame,           // black rectangle outline
    Edit,            // single line
    ScrollingEdit,   // single line, scrolls horizontally as the user types
    PushButton,
    DefaultPushButton,
    CheckBox,        // toggles itself when clicked
    RadioButton,     // selects itself; one group per dialog
    HorizontalScrollBar,
    VerticalScrollBar,
    ListBox,         // rows of text, one selected; a double click or Enter chooses it
};

struct ControlDef {
    ControlKind kind = ControlKind::LabelLeft;
    int id = 0;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;  // client pixels of the dialog
    bool tabStop = false;
};

struct DialogDef {
    int x = 0, y = 0;            // screen position
    int width = 0, height = 0;   // outer size
    std::string title;
    std::string fontFace = "Arial";
    int fontPixelHeight = 13;    // 0: the system font
    bool sizeable = true;
    // Esc asks to close the dialog, as its close box does.
    bool escapeCloses = false;
    // Enter in an edit moves on to the next tab stop, as Tab does.
    bool enterMovesOn = false;
};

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
    int x = 0, y = 0;            // screen position
    int width = 0, height = 0;   // outer size
    std::string title;
    unsigned style = WindowCaption | WindowSystemMenu;
};

enum class Orientation { Horizontal, Vertical };
// A file dialog opens an existing file or names one to write.
enum class FileDialogMode { Open, Save };
enum class CursorShape { Arrow, Cross };

enum class MessageIcon : int { Exclamation = 1, Question = 2, Stop = 3, Information = 4 };

struct MouseButtons {
    bool left = false;
    bool middle = false;
    bool right = false;
    [[nodiscard]] bool any() const { return left || middle || right; }
};

struct ControlRef {
    int dialog = 0;
    int id = 0;
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// The most a read of a control's text yields.
constexpr int ControlTextLimit = 254;
// The most an edit showing a text of the length takes: a read's limit, or
// the whole text when it is longer, so that typing into a long value keeps
// every character the user did not delete.
constexpr std::size_t editLimitFor(std::size_t shownLength) {
    return std::max(static_cast<std::size_t>(ControlTextLimit), shownLength);
}

class Ui {
public:
    using Handler = std::function<void(const Event&)>;

    virtual ~Ui() = default;

    // Event pump. The handler gets every Event the pump produces.
    virtual void installHandler(Handler handler) = 0;
    // Hands at most one pending Event to the handler. With wait set it sleeps
    // until one arrives; otherwise it returns at once when none is pending.
    // Returns whether an Event was handled.
    virtual bool processOneEvent(bool wait) = 0;

    // Dialogs by number.
    virtual void createDialog(int dialog, const DialogDef& def) = 0;
    virtual void addControl(int dialog, const ControlDef& def) = 0;
    [[nodiscard]] virtual bool dialogExists(int dialog) const = 0;
    // Visible, keyboard focus on the first tab stop.
    virtual void showDialog(int dialog) = 0;
    virtual void raiseDialog(int dialog) = 0;
    // The control takes the keyboard focus, at once when its dialog is the
    // active window, else once the dialog becomes active.
    virtual void focusControl(int dialog, int id) = 0;
    virtual void setDialogBackground(int dialog, Colour colour) = 0;
    virtual void closeDialog(int dialog) = 0;

    // Controls by dialog and identifier. Where two controls share an
    // identifier the first created answers.
    virtual void setControlText(int dialog, int id, const std::string& text) = 0;
    // At most ControlTextLimit bytes; the empty text for an empty control.
    // A pasted line break, which the control draws as a blank, is read as
    // one: a value never spans lines of a file.
    std::string controlText(int dialog, int id) const { return controlTextUpTo(dialog, id, ControlTextLimit); }
    // True when the control holds exactly the text, however long.
    [[nodiscard]] bool controlHolds(int dialog, int id, const std::string& text) const { return fullControlText(dialog, id) == text; }
    // Takes the text of an edit that showed the value into the value, up to
    // the edit's limit for it: a value the user did not edit stays as it is,
    // one the user edited keeps what the edit holds.
    void storeControlText(int dialog, int id, std::string& value) const {
        if (!controlHolds(dialog, id, value)) value = controlTextUpTo(dialog, id, editLimitFor(value.size()));
    }
    virtual void setChecked(int dialog, int id, bool checked) = 0;
    [[nodiscard]] virtual bool isChecked(int dialog, int id) const = 0;
    virtual void setScrollRange(int dialog, int id, int minimum, int maximum) = 0;
    virtual void setScrollPos(int dialog, int id, int position) = 0;
    // A list box's rows, the row selectedRow (counted from 1) selected, the
    // first when there is no such row.
    virtual void setListRows(int dialog, int id, const std::vector<std::string>& rows, int selectedRow) = 0;
    // The selected row counted from 1; 0 when none is.
    [[nodiscard]] virtual int selectedListRow(int dialog, int id) const = 0;
    // The dialog control under a screen point, if any.
    [[nodiscard]] virtual std::optional<ControlRef> controlAt(Point screen) const = 0;

    // Plain windows by number. A close request is an event; it closes nothing.
    virtual void openWindow(int window, const WindowDef& def) = 0;
    [[nodiscard]] virtual bool windowOpen(int window) const = 0;
    virtual void setWindowTitle(int window, const std::string& title) = 0;
    virtual void raiseWindow(int window) = 0;
    virtual void closeWindow(int window) = 0;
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

    // Modal message box: "|" breaks lines, captions separated by "|" keep
    // their blanks and stand left to right. Esc and the close box answer
    // with "Abbruch", else with "Nein", and do nothing in a box with neither.
    // Returns the button counted from 1.
    virtual int messageBox(MessageIcon icon, const std::string& text, int defaultButton,
                           const std::string& buttons) = 0;
    // The file dialog "Fileselect": directory and pattern, a proposed name.
    // A load opens an existing file and offers the proposed name's pattern
    // ("*.dat") as its filter; a save names the file, proposing the name.
    // Returns the full path or the empty text when cancelled; afterwards the
    // current directory is the chosen file's directory.
    virtual std::string chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                                   const std::string& proposedName) = 0;

    // Mouse.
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

protected:
    virtual std::string fullControlText(int dialog, int id) const = 0;

private:
    std::string controlTextUpTo(int dialog, int id, std::size_t limit) const {
        std::string text = fullControlText(dialog, id);
        if (text.size() > limit) text.resize(limit);
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return text;
    }
};

}  // namespace orv
