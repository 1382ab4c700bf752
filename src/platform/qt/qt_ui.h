#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPoint>
#include <deque>
#include <map>
#include <memory>

#include "platform/dialog_ui.h"
#include "platform/event_pump.h"
#include "platform/pointer_ui.h"
#include "platform/prompt_ui.h"
#include "platform/qt/qt_lost_window.h"
#include "platform/window_ui.h"

// The user-interface services on Qt widgets: the registry of numbered dialogs
// and windows, and the event pump. Widgets queue the events they produce;
// processOneEvent hands them to the program's handler one at a time, outside
// any Qt slot, so the handler may open modal boxes and pump events itself.

namespace orv {

class QtDialog;
class QtTextWindow;

class QtUi : public QObject, public DialogUi, public WindowUi, public PromptUi, public PointerUi, public EventPump {
public:
    QtUi();
    ~QtUi() override;

    void installHandler(Handler handler) override;
    [[nodiscard]] bool processOneEvent(bool wait) override;

    void createDialog(int dialog, const DialogDef& def) override;
    void addControl(int dialog, const ControlDef& def) override;
    [[nodiscard]] bool dialogExists(int dialog) const override;
    void showDialog(int dialog) override;
    void raiseDialog(int dialog) override;
    void focusControl(int dialog, int id) override;
    void setDialogBackground(int dialog, Colour colour) override;
    void closeDialog(int dialog) override;
    [[nodiscard]] std::optional<ScreenRect> dialogFrame(int dialog) const override;
    [[nodiscard]] Size screenSize() const override;

    void setControlText(int dialog, int id, const std::string& text) override;
    void setChecked(int dialog, int id, bool checked) override;
    [[nodiscard]] bool isChecked(int dialog, int id) const override;
    void setScrollRange(int dialog, int id, int minimum, int maximum) override;
    void setScrollPos(int dialog, int id, int position) override;
    void setListRows(int dialog, int id, const std::vector<std::string>& rows, int selectedRow) override;
    [[nodiscard]] int selectedListRow(int dialog, int id) const override;
    [[nodiscard]] std::optional<ControlRef> controlAt(Point screen) const override;

    void openWindow(int window, const WindowDef& def) override;
    [[nodiscard]] bool windowOpen(int window) const override;
    void setWindowTitle(int window, const std::string& title) override;
    void raiseWindow(int window) override;
    void closeWindow(int window) override;
    void clearWindow(int window) override;
    void writeText(int window, int x, int y, const std::string& text) override;
    int lineHeight(int window) const override;
    Size clientSize(int window) const override;
    void resizeClient(int window, Size size) override;
    void setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) override;
    void setWindowScrollPos(int window, Orientation bar, int position) override;
    [[nodiscard]] std::unique_ptr<Canvas> windowCanvas(int window) override;
    void showWindowOutline(int window, std::optional<Rect> outline) override;

    int messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) override;
    std::string chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                           const std::string& proposedName) override;

    Point cursorPos() const override;
    Point cursorPosIn(int window) const override;
    MouseButtons mouseButtons() const override;
    Point waitForMousePress() override;
    void waitForDismissal(int window) override;
    void setCursorShape(CursorShape shape) override;
    void setWindowCursor(int window, CursorShape shape) override;
    void releaseCapture() override;
    int popupMenu(const std::vector<std::string>& items, int checkedItem) override;

    // A numbered window, for drawing into its backing image; null when closed.
    QtTextWindow* textWindow(int window) const;

protected:
    std::string fullControlText(int dialog, int id) const override;
    // Turns left presses in the program's dialogs and windows into events,
    // or takes the press waitForMousePress waits for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtDialog* dialogNumbered(int dialog) const;
    void post(const Event& event);
    void postLeftPress(QObject* window, QPoint screen);
    std::optional<WindowRef> refOf(const QObject* window) const;
    void postWindowMouse(const QObject* window, EventKind kind, QPoint screen);
    [[nodiscard]] bool postEditCommand(const QObject* window, const QKeyEvent& key);
    [[nodiscard]] bool takeAwaitedInput(const QEvent& event);

    Handler handler_;
    std::deque<Event> queue_;
    std::map<int, std::unique_ptr<QtDialog>> dialogs_;
    std::map<int, std::unique_ptr<QtTextWindow>> windows_;
    CursorShape cursorShape_ = CursorShape::Arrow;
    bool awaitingPress_ = false;
    bool swallowingRelease_ = false;
    bool pressedOnScrollBar_ = false;  // the last left press
    std::optional<QPoint> awaitedPress_;
    // The window waitForDismissal waits on, and whether Esc, Enter or its
    // close box has dismissed it.
    std::optional<int> dismissable_;
    bool dismissed_ = false;
    // A dialog or window destroyed from outside gets a new one.
    LostWindowWatch lostWindows_;
};

}  // namespace orv
