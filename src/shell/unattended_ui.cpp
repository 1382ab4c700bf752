/*
 * Answers the program's user interface calls when nobody is there to use it. Dialogs and their
 * controls live as plain data in one map, so text and check marks set by the program can be read
 * back under the same identifiers. Window calls go to the real window service when the window's
 * number is in the set given at construction; for other windows at most a client size is kept.
 * Message boxes use up queued answers before falling back to the default button, and they and file
 * dialogs leave a line in the report.
 */
#include "shell/unattended_ui.h"

#include "text/codepage.h"
#include "text/terminal_text.h"
#include "text/translate.h"

namespace orv {
namespace {

// Program texts are Windows-1252, their "|" a line break; the terminal
// reads UTF-8 and must not take bytes of a file as its own commands.
std::string shown(std::string text) {
    for (char& c : text) {
        if (c == '|') c = '\n';
    }
    return forTerminal(cp1252ToUtf8(text));
}

// Buttons count from 1. For "Ja|Nein" and 2 the bar is found at index 2, start becomes 3 and
// "Nein" is returned. A number past the last button gives an empty text, one below 1 the first
// button.
std::string buttonNumbered(const std::string& buttons, int number) {
    std::size_t start = 0;
    for (int k = 1; k < number; ++k) {
        start = buttons.find('|', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    // After the last button find gives npos; npos - start is still at least the length left, so
    // substr runs to the end.
    return buttons.substr(start, buttons.find('|', start) - start);
}

// Line height of the windows held here, in pixels.
constexpr int HeldLineHeight = 16;

}  // namespace

// The index operator enters the dialog even before it has controls, which is what dialogExists
// looks for. Creating a dialog again empties it.
void UnattendedUi::createDialog(int dialog, const DialogDef&) { dialogs_[dialog].clear(); }

void UnattendedUi::addControl(int dialog, const ControlDef& def) { dialogs_[dialog].push_back(Control{def}); }

UnattendedUi::Control* UnattendedUi::control(int dialog, int id) {
    // The cast only takes back the const added in this line. The pointer lasts until the dialog's
    // vector changes, so don't keep it across addControl or closeDialog.
    return const_cast<Control*>(static_cast<const UnattendedUi&>(*this).control(dialog, id));
}

const UnattendedUi::Control* UnattendedUi::control(int dialog, int id) const {
    const auto found = dialogs_.find(dialog);
    if (found == dialogs_.end()) return nullptr;
    for (const Control& held : found->second) {
        if (held.def.id == id) return &held;
    }
    return nullptr;
}

void UnattendedUi::setControlText(int dialog, int id, const std::string& text) {
    // The text replaces the one from the control's definition; an unknown dialog or control is
    // ignored.
    if (Control* held = control(dialog, id)) held->def.text = text;
}

std::string UnattendedUi::fullControlText(int dialog, int id) const {
    const Control* held = control(dialog, id);
    return held ? held->def.text : std::string();
}

// A radio button that is checked unchecks the others of its dialog.
void UnattendedUi::setChecked(int dialog, int id, bool checked) {
    Control* held = control(dialog, id);
    if (!held) return;
    if (checked && held->def.kind == ControlKind::RadioButton) {
        // This loop clears the chosen button too, so its own mark must be set afterwards.
        for (Control& other : dialogs_[dialog]) {
            if (other.def.kind == ControlKind::RadioButton) other.checked = false;
        }
    }
    held->checked = checked;
}

bool UnattendedUi::isChecked(int dialog, int id) const {
    const Control* held = control(dialog, id);
    return held && held->checked;
}

void UnattendedUi::openWindow(int window, const WindowDef& def) {
    if (passedOn(window)) {
        inner_.openWindow(window, def);
    } else {
        windows_[window] = Size{def.width, def.height};
    }
}

bool UnattendedUi::windowOpen(int window) const {
    return passedOn(window) ? inner_.windowOpen(window) : windows_.count(window) != 0;
}

void UnattendedUi::setWindowTitle(int window, const std::string& title) {
    if (passedOn(window)) inner_.setWindowTitle(window, title);
}

void UnattendedUi::raiseWindow(int window) {
    if (passedOn(window)) inner_.raiseWindow(window);
}

void UnattendedUi::closeWindow(int window) {
    if (passedOn(window)) {
        inner_.closeWindow(window);
    } else {
        windows_.erase(window);
    }
}

void UnattendedUi::clearWindow(int window) {
    if (passedOn(window)) inner_.clearWindow(window);
}

void UnattendedUi::writeText(int window, int x, int y, const std::string& text) {
    if (passedOn(window)) inner_.writeText(window, x, y, text);
}

int UnattendedUi::lineHeight(int window) const { return passedOn(window) ? inner_.lineHeight(window) : HeldLineHeight; }

Size UnattendedUi::clientSize(int window) const {
    if (passedOn(window)) return inner_.clientSize(window);
    const auto found = windows_.find(window);
    return found == windows_.end() ? Size{} : found->second;
}

void UnattendedUi::resizeClient(int window, Size size) {
    if (passedOn(window)) {
        // Without this check the index operator would enter a window that was never opened, and
        // windowOpen would then report it as open.
        inner_.resizeClient(window, size);
    } else if (windows_.count(window) != 0) {
        windows_[window] = size;
    }
}

void UnattendedUi::setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) {
    if (passedOn(window)) inner_.setWindowScrollRange(window, bar, minimum, maximum);
}

void UnattendedUi::setWindowScrollPos(int window, Orientation bar, int position) {
    if (passedOn(window)) inner_.setWindowScrollPos(window, bar, position);
}

std::unique_ptr<Canvas> UnattendedUi::windowCanvas(int window) {
    return passedOn(window) ? inner_.windowCanvas(window) : nullptr;
}

int UnattendedUi::messageBox(MessageIcon, const std::string& text, int defaultButton, const std::string& buttons) {
    // A queued answer serves one box, oldest first, and the report names the button really taken,
    // not the default.
    int answer = defaultButton;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    report_ << "orvanti: " << shown(text) << "\n  [" << shown(buttonNumbered(buttons, answer)) << "]\n";
    return answer;
}

std::string UnattendedUi::chooseFile(FileDialogMode, const std::string& directoryAndPattern, const std::string&) {
    report_ << trUtf8(u8"orvanti: Dateiauswahl ") << shown(directoryAndPattern) << trUtf8(u8" abgebrochen\n");
    return "";
}

}  // namespace orv
