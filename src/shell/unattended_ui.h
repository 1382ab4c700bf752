#pragma once

#include <deque>
#include <ostream>
#include <string>

#include "platform/ui.h"

// The services of a run without a user: everything goes to the real
// services except the questions. Every message box is written to the
// report stream and answered with its default button; file dialogs take
// the names queued for them, in turn.

namespace orv {

class UnattendedUi : public Ui {
public:
    UnattendedUi(Ui& inner, std::ostream& report) : inner_(inner), report_(report) {}

    void queueFileChoice(const std::string& path) { fileChoices_.push_back(path); }
    // The answer the next message box gets instead of its default button.
    void queueAnswer(int button) { answers_.push_back(button); }

    void installHandler(Handler handler) override { inner_.installHandler(std::move(handler)); }
    bool processOneEvent(bool wait) override { return inner_.processOneEvent(wait); }
    void createDialog(int dialog, const DialogDef& def) override { inner_.createDialog(dialog, def); }
    void addControl(int dialog, const ControlDef& def) override { inner_.addControl(dialog, def); }
    bool dialogExists(int dialog) const override { return inner_.dialogExists(dialog); }
    void showDialog(int dialog) override { inner_.showDialog(dialog); }
    void raiseDialog(int dialog) override { inner_.raiseDialog(dialog); }
    void setDialogBackground(int dialog, Colour colour) override { inner_.setDialogBackground(dialog, colour); }
    void closeDialog(int dialog) override { inner_.closeDialog(dialog); }
    void setControlText(int dialog, int id, const std::string& text) override {
        inner_.setControlText(dialog, id, text);
    }
    void setChecked(int dialog, int id, bool checked) override { inner_.setChecked(dialog, id, checked); }
    bool isChecked(int dialog, int id) const override { return inner_.isChecked(dialog, id); }
    void setScrollRange(int dialog, int id, int minimum, int maximum) override {
        inner_.setScrollRange(dialog, id, minimum, maximum);
    }
    void setScrollPos(int dialog, int id, int position) override { inner_.setScrollPos(dialog, id, position); }
    std::optional<ControlRef> controlAt(Point screen) const override { return inner_.controlAt(screen); }
    void openWindow(int window, const WindowDef& def) override { inner_.openWindow(window, def); }
    bool windowOpen(int window) const override { return inner_.windowOpen(window); }
    void setWindowTitle(int window, const std::string& title) override { inner_.setWindowTitle(window, title); }
    void raiseWindow(int window) override { inner_.raiseWindow(window); }
    void closeWindow(int window) override { inner_.closeWindow(window); }
    void clearWindow(int window) override { inner_.clearWindow(window); }
    void writeText(int window, int x, int y, const std::string& text) override {
        inner_.writeText(window, x, y, text);
    }
    int lineHeight(int window) const override { return inner_.lineHeight(window); }
    Size clientSize(int window) const override { return inner_.clientSize(window); }
    void resizeClient(int window, Size size) override { inner_.resizeClient(window, size); }
    void setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) override {
        inner_.setWindowScrollRange(window, bar, minimum, maximum);
    }
    void setWindowScrollPos(int window, Orientation bar, int position) override {
        inner_.setWindowScrollPos(window, bar, position);
    }
    std::unique_ptr<Canvas> windowCanvas(int window) override { return inner_.windowCanvas(window); }
    int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
    std::string chooseFile(const std::string& directoryAndPattern, const std::string& proposedName) override;
    Point cursorPos() const override { return inner_.cursorPos(); }
    Point cursorPosIn(int window) const override { return inner_.cursorPosIn(window); }
    MouseButtons mouseButtons() const override { return inner_.mouseButtons(); }
    // Nobody will press: the wait ends at once.
    Point waitForMousePress() override { return Point{-1, -1}; }
    void setCursorShape(CursorShape shape) override { inner_.setCursorShape(shape); }
    void releaseCapture() override { inner_.releaseCapture(); }

protected:
    std::string fullControlText(int dialog, int id) const override { return inner_.controlText(dialog, id); }

private:
    Ui& inner_;
    std::ostream& report_;
    std::deque<std::string> fileChoices_;
    std::deque<int> answers_;
};

}  // namespace orv
