#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

// Numbered dialogs and their controls, addressed by identifier.
// Every text crossing this interface is a Windows-1252 byte string;
// conversion happens behind it.

namespace orv {

constexpr Colour DialogGrey = rgb(192, 192, 192);

enum class ControlKind {
    LabelLeft,
    LabelCentred,
    LabelRight,
    Frame,          // black rectangle outline
    Edit,           // single line
    ScrollingEdit,  // single line, scrolls horizontally as the user types
    PushButton,
    DefaultPushButton,
    CheckBox,     // toggles itself when clicked
    RadioButton,  // selects itself; one group per dialog
    HorizontalScrollBar,
    VerticalScrollBar,
    ListBox,  // rows of text, one selected; a double click or Enter chooses it
};

struct ControlDef {
    ControlKind kind = ControlKind::LabelLeft;
    int id = 0;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;  // client pixels of the dialog
    bool tabStop = false;
};

struct DialogDef {
    int x = 0, y = 0;           // screen position
    int width = 0, height = 0;  // outer size
    std::string title;
    std::string fontFace = "Arial";
    int fontPixelHeight = 13;  // 0: the system font
    bool sizeable = true;
    // Esc asks to close the dialog, as its close box does.
    bool escapeCloses = false;
    // Enter in an edit moves on to the next tab stop, as Tab does.
    bool enterMovesOn = false;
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

class DialogUi {
public:
    virtual ~DialogUi() = default;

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
    // Where a shown dialog stands, its frame included; nothing for one not shown.
    [[nodiscard]] virtual std::optional<ScreenRect> dialogFrame(int dialog) const = 0;

    // Controls by dialog and identifier. Where two controls share an
    // identifier the first created answers.
    virtual void setControlText(int dialog, int id, const std::string& text) = 0;
    // At most ControlTextLimit bytes; the empty text for an empty control.
    // A pasted line break, which the control draws as a blank, is read as
    // one: a value never spans lines of a file.
    std::string controlText(int dialog, int id) const { return controlTextUpTo(dialog, id, ControlTextLimit); }
    // True when the control holds exactly the text, however long.
    [[nodiscard]] bool controlHolds(int dialog, int id, const std::string& text) const {
        return fullControlText(dialog, id) == text;
    }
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
