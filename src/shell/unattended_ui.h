#pragma once

#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/dialog_ui.h"
#include "platform/prompt_ui.h"
#include "platform/window_ui.h"

// The dialogs, windows and questions of a run without a user. No dialog
// widget is built: dialogs and their controls are held as plain data, so
// the program stores and reads its edit rows as usual. Plain windows are
// held the same way, except those handed to the real services because the
// run writes what they show (the preview). Every message box is written to
// the report stream and answered with its default button; a file dialog is
// reported and cancelled. The mouse and the event pump of such a run are
// the real ones.

namespace orv {

class UnattendedUi : public DialogUi, public WindowUi, public PromptUi {
public:
    UnattendedUi(WindowUi& inner, std::ostream& report, std::set<int> passedWindows = {})
        : inner_(inner), report_(report), passedWindows_(std::move(passedWindows)) {}

    // The answer the next message box gets instead of its default button.
    void queueAnswer(int button) { answers_.push_back(button); }

    void createDialog(int dialog, const DialogDef& def) override;
    void addControl(int dialog, const ControlDef& def) override;
    [[nodiscard]] bool dialogExists(int dialog) const override { return dialogs_.count(dialog) != 0; }
    // Nothing shows: where a dialog stands and how it looks is nobody's
    // concern here.
    void showDialog(int) override {}
    void raiseDialog(int) override {}
    void focusControl(int, int) override {}
    void setDialogBackground(int, Colour) override {}
    void closeDialog(int dialog) override { dialogs_.erase(dialog); }
    [[nodiscard]] std::optional<ScreenRect> dialogFrame(int) const override { return std::nullopt; }
    void setControlText(int dialog, int id, const std::string& text) override;
    void setChecked(int dialog, int id, bool checked) override;
    [[nodiscard]] bool isChecked(int dialog, int id) const override;
    void setScrollRange(int, int, int, int) override {}
    void setScrollPos(int, int, int) override {}
    // Nobody chooses a row in a run without a user.
    void setListRows(int, int, const std::vector<std::string>&, int) override {}
    [[nodiscard]] int selectedListRow(int, int) const override { return 0; }
    // No control stands anywhere on a screen.
    [[nodiscard]] std::optional<ControlRef> controlAt(Point) const override { return std::nullopt; }

    void openWindow(int window, const WindowDef& def) override;
    [[nodiscard]] bool windowOpen(int window) const override;
    void setWindowTitle(int window, const std::string& title) override;
    void raiseWindow(int window) override;
    void closeWindow(int window) override;
    void clearWindow(int window) override;
    void writeText(int window, int x, int y, const std::string& text) override;
    int lineHeight(int window) const override;
    Size clientSize(int window) const override;
    [[nodiscard]] Size screenSize() const override { return inner_.screenSize(); }
    void resizeClient(int window, Size size) override;
    void setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) override;
    void setWindowScrollPos(int window, Orientation bar, int position) override;
    // Only a shown window has a canvas; null for the others.
    [[nodiscard]] std::unique_ptr<Canvas> windowCanvas(int window) override;

    int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
    // Nobody chooses a file: the dialog is reported and cancelled.
    std::string chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                           const std::string& proposedName) override;

protected:
    std::string fullControlText(int dialog, int id) const override;

private:
    struct Control {
        ControlDef def;
        bool checked = false;
    };
    // The first control of the dialog with the identifier, null when none.
    Control* control(int dialog, int id);
    const Control* control(int dialog, int id) const;
    [[nodiscard]] bool passedOn(int window) const { return passedWindows_.count(window) != 0; }

    WindowUi& inner_;
    std::ostream& report_;
    const std::set<int> passedWindows_;
    std::deque<int> answers_;
    std::map<int, std::vector<Control>> dialogs_;
    std::map<int, Size> windows_;  // the windows held here, by their client size
};

}  // namespace orv
