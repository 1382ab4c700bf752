#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/dialog_ui.h"
#include "platform/event_pump.h"
#include "platform/pointer_ui.h"
#include "platform/prompt_ui.h"
#include "platform/window_ui.h"

// Scripted user-interface services: dialogs and windows kept as plain data,
// message boxes and file dialogs answered from queues, events fed from a
// queue, every call recorded. A test reads like a user session.

namespace orv::testing {

// How the log names a call on a numbered dialog or window: "openWindow 3".
[[nodiscard]] std::string loggedCall(const char* what, int number);

// Thrown when the program waits for something the script did not provide.
struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FakeControl {
    ControlDef def;
    // What typing into an edit may make its text, as the program last set it.
    std::size_t maxLength = editLimitFor(0);
    bool checked = false;
    int scrollMin = 0;
    int scrollMax = 0;
    int scrollPos = 0;
    std::vector<std::string> rows;  // a list box's
    int selectedRow = 0;
};

struct FakeDialog {
    DialogDef def;
    std::vector<FakeControl> controls;
    bool visible = false;
    Colour background = 0;
};

struct WrittenText {
    int x;
    int y;
    std::string text;
};

struct FakeWindow {
    WindowDef def;
    Size client;
    std::vector<WrittenText> texts;    // since the last clear
    std::vector<std::string> drawing;  // canvas calls since the last clear
    int verticalMin = 0, verticalMax = 0, verticalPos = 0;
    int horizontalMin = 0, horizontalMax = 0, horizontalPos = 0;
};

struct MessageBoxCall {
    MessageIcon icon;
    std::string text;
    int defaultButton;
    std::string buttons;
};

struct FileDialogCall {
    std::string directoryAndPattern;
    std::string proposedName;
    FileDialogMode mode = FileDialogMode::Open;
};

class FakeUi : public DialogUi, public WindowUi, public PromptUi, public PointerUi, public EventPump {
public:
    // Script.
    void queueEvent(const Event& event);
    // Each step plays the user's typing or gives the next event; events on
    // controls are made when the step is reached, once the dialog exists.
    using Step = std::function<std::optional<Event>()>;
    void queueStep(Step step) { script_.push_back(std::move(step)); }
    // What the user types into an edit when the script reaches this point.
    void typeLater(int dialog, int id, const std::string& text);
    void pressButton(int dialog, int id);
    // A press on a dialog scroll bar, reported at release with its last action.
    void pressScrollBar(int dialog, int id, EventKind action, int thumbPosition = 0);
    void requestClose(WindowRef window);
    // A left press with the pointer on a dialog control.
    void pressOn(int dialog, int id);
    // What the user types into an edit, without an event: the text it then
    // holds, cut to what the edit takes.
    void type(int dialog, int id, const std::string& text);
    // A click on a row of a list box (counted from 1) when the script reaches
    // it, without an event; with a double click it is chosen.
    void selectRowLater(int dialog, int id, int row);
    void chooseRowLater(int dialog, int id, int row);
    void answerMessageBox(int button) { messageAnswers_.push_back(button); }
    void answerFileDialog(const std::string& path) { fileAnswers_.push_back(path); }
    // The item the user picks from the next context menu, from 1; 0 dismisses it.
    void answerMenu(int item) { menuAnswers_.push_back(item); }
    void setCursor(Point screen) { cursor_ = screen; }
    // Delivers queued events until none is left.
    void runUntilIdle();

    // What happened.
    std::vector<std::string> log;
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<FileDialogCall> fileDialogs;
    std::map<int, FakeDialog> dialogs;
    std::map<int, FakeWindow> windows;
    CursorShape cursorShape = CursorShape::Arrow;
    std::map<int, CursorShape> windowCursors;
    std::map<int, std::optional<Rect>> windowOutlines;
    // The items of each context menu shown.
    std::vector<std::vector<std::string>> menus;
    Size screenArea{1024, 768};
    // The control with the keyboard focus: the first tab stop of a dialog
    // shown, the one the program gives it to, or the edit the user typed in.
    std::optional<ControlRef> focus;

    const FakeControl& control(int dialog, int id) const;

    // Ui.
    void installHandler(Handler handler) override { handler_ = std::move(handler); }
    bool processOneEvent(bool wait) override;
    void createDialog(int dialog, const DialogDef& def) override;
    void addControl(int dialog, const ControlDef& def) override;
    bool dialogExists(int dialog) const override { return dialogs.count(dialog) != 0; }
    void showDialog(int dialog) override;
    void raiseDialog(int dialog) override;
    void focusControl(int dialog, int id) override;
    void setDialogBackground(int dialog, Colour colour) override;
    void closeDialog(int dialog) override;
    // A shown dialog stands where it was created.
    [[nodiscard]] std::optional<ScreenRect> dialogFrame(int dialog) const override;
    [[nodiscard]] Size screenSize() const override { return screenArea; }
    void setControlText(int dialog, int id, const std::string& text) override;
    void setChecked(int dialog, int id, bool checked) override;
    bool isChecked(int dialog, int id) const override { return control(dialog, id).checked; }
    void setScrollRange(int dialog, int id, int minimum, int maximum) override;
    void setScrollPos(int dialog, int id, int position) override;
    void setListRows(int dialog, int id, const std::vector<std::string>& rows, int selectedRow) override;
    [[nodiscard]] int selectedListRow(int dialog, int id) const override { return control(dialog, id).selectedRow; }
    std::optional<ControlRef> controlAt(Point screen) const override;
    void openWindow(int window, const WindowDef& def) override;
    bool windowOpen(int window) const override { return windows.count(window) != 0; }
    void setWindowTitle(int window, const std::string& title) override;
    void raiseWindow(int window) override;
    void closeWindow(int window) override;
    void clearWindow(int window) override;
    void writeText(int window, int x, int y, const std::string& text) override;
    int lineHeight(int) const override { return FakeLineHeight; }
    Size clientSize(int window) const override;
    std::unique_ptr<Canvas> windowCanvas(int window) override;
    void resizeClient(int window, Size size) override;
    void setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) override;
    void setWindowScrollPos(int window, Orientation bar, int position) override;
    int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
    std::string chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                           const std::string& proposedName) override;
    Point cursorPos() const override { return cursor_; }
    Point cursorPosIn(int window) const override;
    MouseButtons mouseButtons() const override { return {}; }
    Point waitForMousePress() override;
    // Ends at the next scripted press or close request of the window.
    void waitForDismissal(int window) override;
    void setCursorShape(CursorShape shape) override;
    void setWindowCursor(int window, CursorShape shape) override { windowCursors[window] = shape; }
    void showWindowOutline(int window, std::optional<Rect> outline) override { windowOutlines[window] = outline; }
    int popupMenu(const std::vector<std::string>& items, int checkedItem) override;
    void releaseCapture() override { log.push_back("releaseCapture"); }

    static constexpr int FakeLineHeight = 16;
    // A screen of 4 pixels per millimetre.
    DeviceCaps screenCaps{320, 240, 1280, 960, true};
    // Window canvases give texts their extent (see RecordingCanvas).
    bool measuresTexts = false;

protected:
    std::string fullControlText(int dialog, int id) const override { return control(dialog, id).def.text; }

private:
    FakeControl& mutableControl(int dialog, int id);
    FakeWindow& window(int number);

    Point controlPoint(int dialog, int id, int dx, int dy) const;

    void bringToTop(int dialog);
    // Runs the script's steps until one gives an event that ends the wait;
    // what the program waited for names it when the script runs out first.
    Event scriptedEventWhere(const std::function<bool(const Event&)>& endsWait, const char* awaited);

    Handler handler_;
    std::deque<Step> script_;
    std::vector<int> stacking_;  // dialogs from the bottom to the top
    std::deque<int> messageAnswers_;
    std::deque<std::string> fileAnswers_;
    std::deque<int> menuAnswers_;
    Point cursor_;
};

class FakeClock : public Clock {
public:
    LocalTime time{2026, 12, 21, 9, 5, 7};
    LocalTime now() const override { return time; }
};

}  // namespace orv::testing
