/*
 * Turns Qt input into a queue of program events and forwards the program's calls to dialogs and
 * windows looked up by number. Widgets report through post, raw mouse and key input through
 * eventFilter; both feed the queue that processOneEvent empties, one event per call. The two wait
 * functions run Qt's events themselves and switch eventFilter to takeAwaitedInput, so that input
 * ends the wait instead of reaching widgets. A lookup that finds nothing makes the call do nothing
 * or return a fallback. Text for controls, titles and menus is converted from the program's CP1252
 * to Qt's strings on the way.
 */
#include "platform/qt/qt_ui.h"
#include "platform/qt/qt_window_canvas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_scroll_bar.h"
#include "platform/qt/qt_text_window.h"

namespace orv {
namespace {

Point pointOf(QPoint point) { return Point{point.x(), point.y()}; }

// Arrow leaves the switch like a value outside the enumeration would, so the function has a result
// for both.
Qt::CursorShape cursorOf(CursorShape shape) {
    switch (shape) {
        case CursorShape::Cross: return Qt::CrossCursor;
        case CursorShape::Move: return Qt::SizeAllCursor;
        case CursorShape::Corner: return Qt::SizeFDiagCursor;
        case CursorShape::Arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// lostWindows_ is the last member declared and so the first destroyed, before the maps that its
// callback walks.
QtUi::QtUi()
    : lostWindows_([this](WId window) {
          auto replace = [window](QWidget& widget) {
              // internalWinId only reads the handle, where winId would create a native window for
              // a widget that has none.
              if (widget.isVisible() && widget.internalWinId() == window) giveNewWindow(widget);
          };
          for (const auto& [number, dialog] : dialogs_) replace(*dialog);
          for (const auto& [number, shown] : windows_) replace(*shown);
      }) {
    // On the application object the filter sees the events of other objects too, which is why
    // eventFilter sorts out the windows first.
    qApp->installEventFilter(this);
}

QtUi::~QtUi() {
    qApp->removeEventFilter(this);
    // An override cursor belongs to the application and would outlast this object if the
    // cross-hair were still set.
    setCursorShape(CursorShape::Arrow);
}

void QtUi::installHandler(Handler handler) { handler_ = std::move(handler); }

// Hands over at most one event and returns whether there was one, even if no handler is installed.
// Qt gets to run only when the queue is empty, so events already queued are handled before new
// input is fetched. The waiting branch loops because Qt may wake for work, such as a repaint, that
// queues nothing.
bool QtUi::processOneEvent(bool wait) {
    if (queue_.empty()) {
        if (wait) {
            // Sleeps in the window system until input arrives: no timer, no polling.
            while (queue_.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    if (queue_.empty()) return false;
    // Copied and removed before the handler runs: the handler may call processOneEvent again,
    // which must neither see this event twice nor invalidate it.
    const Event event = queue_.front();
    queue_.pop_front();
    // A copy, so that the handler may install another one.
    if (Handler handler = handler_) handler(event);
    return true;
}

void QtUi::post(const Event& event) {
    // Of the moves not yet handled only the latest counts.
    const auto isMove = [](const Event& e) { return e.kind == EventKind::PointerMove; };
    // Only a move at the very end of the queue is replaced, so moves never pass a press or
    // release. Move, press, move, move becomes move, press and the last move. Moves in different
    // windows stay apart.
    if (isMove(event) && !queue_.empty() && isMove(queue_.back()) && queue_.back().window == event.window) {
        queue_.back() = event;
        return;
    }
    // During waitForDismissal a close request for the awaited window ends the wait and is used up,
    // so the handler does not hear of it afterwards.
    if (dismissable_ && event.kind == EventKind::CloseRequest && event.window == WindowRef::window(*dismissable_)) {
        dismissed_ = true;
        return;
    }
    queue_.push_back(event);
}

// Returning true keeps the event from Qt's widgets. Mouse input is only observed here and passes
// on; a key is held back when it has become an undo or redo command, and a wait takes its input
// before anything else.
bool QtUi::eventFilter(QObject* watched, QEvent* event) {
    // Input reaches the top-level window first, and only once, before Qt
    // hands it on to the widget under the mouse.
    if (!watched->isWindowType()) return false;
    // The swallowing state outlives the wait itself, until the button that ended it is released.
    if (awaitingPress_ || swallowingRelease_) return takeAwaitedInput(*event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QPoint screen = press->globalPosition().toPoint();
            if (press->button() == Qt::LeftButton) postLeftPress(watched, screen);
            if (press->button() == Qt::RightButton) postWindowMouse(watched, EventKind::RightPress, screen);
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() == Qt::LeftButton) {
                postWindowMouse(watched, EventKind::LeftRelease, release->globalPosition().toPoint());
            }
            break;
        }
        case QEvent::MouseMove:
            postWindowMouse(watched, EventKind::PointerMove,
                            static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::KeyPress: return postEditCommand(watched, static_cast<const QKeyEvent&>(*event));
        default: break;
    }
    return false;
}

// The filter sees QWindow objects, not widgets, so the match is made on each widget's window
// handle. Other windows, such as a message box or a popup menu, give nullopt, and their input
// queues no event.
std::optional<WindowRef> QtUi::refOf(const QObject* window) const {
    for (const auto& [number, dialog] : dialogs_) {
        if (dialog->windowHandle() == window) return WindowRef::dialog(number);
    }
    for (const auto& [number, textWindow] : windows_) {
        if (textWindow->windowHandle() == window) return WindowRef::window(number);
    }
    return std::nullopt;
}

// Moves, releases and right presses matter only in the plain windows.
void QtUi::postWindowMouse(const QObject* window, EventKind kind, QPoint screen) {
    const std::optional<WindowRef> ref = refOf(window);
    if (!ref || ref->type != WindowRef::Type::Window) return;
    // A scroll bar reports what is done on it itself; a release over it
    // still ends a press begun beside it, which may be a drag.
    const QtTextWindow& top = *windows_.at(ref->number);
    // childAt gives null outside the window, which counts as not over a scroll bar.
    const bool overScrollBar = qobject_cast<QtScrollBar*>(top.childAt(top.mapFromGlobal(screen))) != nullptr;
    // Pressed in the text and let go over the bar, the release is posted, so a drag gets its end.
    // Pressed and let go on the bar, it is not.
    if (overScrollBar && (kind != EventKind::LeftRelease || pressedOnScrollBar_)) return;
    Event mouse;
    mouse.kind = kind;
    mouse.window = *ref;
    // Screen coordinates, as for left presses; the receiver has to map them to the client area
    // itself.
    mouse.cursor = Point{screen.x(), screen.y()};
    post(mouse);
}

// Ctrl+Z and Ctrl+Y become the program's undo and redo, except in an edit
// that has typing of its own to undo or redo.
bool QtUi::postEditCommand(const QObject* window, const QKeyEvent& key) {
    const bool undo = key.matches(QKeySequence::Undo);
    // The platform's own redo key may be another one, such as Ctrl+Shift+Z, so Ctrl+Y is tested by
    // itself.
    const bool redo =
        key.matches(QKeySequence::Redo) || (key.key() == Qt::Key_Y && key.modifiers() == Qt::ControlModifier);
    if (!undo && !redo) return false;
    const std::optional<WindowRef> ref = refOf(window);
    // In a window that is not in the maps the key goes on to Qt as usual.
    if (!ref) return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget())) {
        // Asks only for the direction wanted: an edit with typing to undo but nothing to redo
        // keeps Ctrl+Z and lets the program have the redo.
        if (undo ? edit->isUndoAvailable() : edit->isRedoAvailable()) return false;
    }
    Event command;
    command.kind = EventKind::EditKey;
    command.window = *ref;
    command.command = undo ? EditCommand::Undo : EditCommand::Redo;
    post(command);
    return true;
}

// Unlike the other mouse events, left presses are reported for dialogs as well as plain windows.
// Whether the press fell on a scroll bar is remembered even when nothing is posted, because
// postWindowMouse needs it at the release.
void QtUi::postLeftPress(QObject* window, QPoint screen) {
    auto postFor = [&](QWidget& top, WindowRef ref) {
        // A scroll bar reports its press itself, at the release.
        pressedOnScrollBar_ = qobject_cast<QtScrollBar*>(top.childAt(top.mapFromGlobal(screen))) != nullptr;
        if (pressedOnScrollBar_) return;
        Event press;
        press.kind = EventKind::LeftPress;
        press.window = ref;
        press.cursor = Point{screen.x(), screen.y()};
        post(press);
    };
    for (const auto& [number, dialog] : dialogs_) {
        if (dialog->windowHandle() == window) postFor(*dialog, WindowRef::dialog(number));
    }
    for (const auto& [number, textWindow] : windows_) {
        if (textWindow->windowHandle() == window) postFor(*textWindow, WindowRef::window(number));
    }
}

// Runs Qt's events until takeAwaitedInput has stored a press, with any button and in any of the
// application's windows. An earlier press must be cleared first, or the loop would end at once.
// Events that widgets post meanwhile stay in the queue for processOneEvent.
Point QtUi::waitForMousePress() {
    awaitedPress_.reset();
    awaitingPress_ = true;
    while (!awaitedPress_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return pointOf(*awaitedPress_);
}

void QtUi::waitForDismissal(int window) {
    dismissable_ = window;
    dismissed_ = false;
    awaitedPress_.reset();
    awaitingPress_ = true;
    while (!awaitedPress_ && !dismissed_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A press has cleared this flag already, but a key or the close box has not; left set, it
    // would go on holding back input after the wait. Resetting dismissable_ lets later close
    // requests reach the queue again.
    awaitingPress_ = false;
    dismissable_.reset();
}

// While the program waits for a press, no input reaches a widget; the press
// that ends the wait is kept from them up to its release.
bool QtUi::takeAwaitedInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            // A further press in the second phase is withheld too but leaves the stored position
            // alone.
            if (awaitingPress_) {
                awaitedPress_ = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
                awaitingPress_ = false;
                swallowingRelease_ = true;
            }
            return true;
        case QEvent::MouseButtonRelease:
            // A release during the first phase belongs to a button that was down before the wait
            // began; it is withheld without ending anything.
            if (!awaitingPress_) swallowingRelease_ = false;
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: return true;
        case QEvent::KeyPress:
            // Keys end only waitForDismissal, which sets dismissable_; in waitForMousePress they
            // are dropped. In the second phase keys pass again.
            if (awaitingPress_ && dismissable_) {
                const int key = static_cast<const QKeyEvent&>(event).key();
                if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) dismissed_ = true;
            }
            return awaitingPress_;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: return awaitingPress_;
        default: return false;
    }
}

// Null for a number that is not open. The forwarding methods below rely on this to ignore calls
// for a closed dialog.
QtDialog* QtUi::dialogNumbered(int dialog) const {
    const auto found = dialogs_.find(dialog);
    return found == dialogs_.end() ? nullptr : found->second.get();
}

QtTextWindow* QtUi::textWindow(int window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

void QtUi::createDialog(int dialog, const DialogDef& def) {
    // A dialog already open under this number is destroyed by the assignment, after the new one
    // has been built.
    dialogs_[dialog] = std::make_unique<QtDialog>(dialog, def, [this](const Event& event) { post(event); });
}

void QtUi::addControl(int dialog, const ControlDef& def) {
    if (QtDialog* target = dialogNumbered(dialog)) target->addControl(def);
}

bool QtUi::dialogExists(int dialog) const { return dialogNumbered(dialog) != nullptr; }

void QtUi::showDialog(int dialog) {
    if (QtDialog* target = dialogNumbered(dialog)) target->showAndFocus();
}

void QtUi::raiseDialog(int dialog) {
    if (QtDialog* target = dialogNumbered(dialog)) target->bringToTop();
}

void QtUi::focusControl(int dialog, int id) {
    if (QtDialog* target = dialogNumbered(dialog)) target->focusControl(id);
}

void QtUi::setDialogBackground(int dialog, Colour colour) {
    if (QtDialog* target = dialogNumbered(dialog)) target->setBackground(colour);
}

// Destroys the dialog. Events it has already queued stay in the queue, so the handler may still
// get one for a closed number.
void QtUi::closeDialog(int dialog) { dialogs_.erase(dialog); }

// Includes the title bar and borders that the window system adds. A dialog that exists but is
// hidden gives nullopt as well.
std::optional<ScreenRect> QtUi::dialogFrame(int dialog) const {
    const QtDialog* target = dialogNumbered(dialog);
    if (!target || !target->isVisible()) return std::nullopt;
    const QRect frame = target->frameGeometry();
    return ScreenRect{frame.x(), frame.y(), frame.width(), frame.height()};
}

Size QtUi::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return Size{};
    // Leaves out the space that panels or a task bar reserve, so a window placed by this size is
    // not covered by them.
    const QRect available = screen->availableGeometry();
    return Size{available.width(), available.height()};
}

void QtUi::setControlText(int dialog, int id, const std::string& text) {
    if (QtDialog* target = dialogNumbered(dialog)) target->setText(id, fromCp1252(text));
}

std::string QtUi::fullControlText(int dialog, int id) const {
    const QtDialog* target = dialogNumbered(dialog);
    return target ? toCp1252(target->text(id)) : std::string();
}

void QtUi::setChecked(int dialog, int id, bool checked) {
    if (QtDialog* target = dialogNumbered(dialog)) target->setChecked(id, checked);
}

bool QtUi::isChecked(int dialog, int id) const {
    const QtDialog* target = dialogNumbered(dialog);
    return target && target->isChecked(id);
}

void QtUi::setScrollRange(int dialog, int id, int minimum, int maximum) {
    if (QtDialog* target = dialogNumbered(dialog)) target->setScrollRange(id, minimum, maximum);
}

void QtUi::setScrollPos(int dialog, int id, int position) {
    if (QtDialog* target = dialogNumbered(dialog)) target->setScrollPos(id, position);
}

// Converts the rows before handing them over in one call; selectedRow is passed on unchanged.
void QtUi::setListRows(int dialog, int id, const std::vector<std::string>& rows, int selectedRow) {
    QtDialog* target = dialogNumbered(dialog);
    if (!target) return;
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) shown.append(fromCp1252(row));
    target->setListRows(id, shown, selectedRow);
}

int QtUi::selectedListRow(int dialog, int id) const {
    const QtDialog* target = dialogNumbered(dialog);
    return target ? target->selectedListRow(id) : 0;
}

std::optional<ControlRef> QtUi::controlAt(Point screen) const {
    const QPoint point(screen.x, screen.y);
    // Asks for the topmost window at the point, so a dialog's control hidden beneath another
    // window of the program is not reported.
    const QWidget* top = QApplication::topLevelAt(point);
    for (const auto& [number, dialog] : dialogs_) {
        if (dialog.get() != top) continue;
        if (const auto id = dialog->controlAt(dialog->mapFromGlobal(point))) return ControlRef{number, *id};
    }
    return std::nullopt;
}

// The old window of this number is destroyed before the new one is built, so two never share it.
// What the new window posts while being shown only enters the queue; the handler therefore cannot
// run before the map holds the window.
void QtUi::openWindow(int window, const WindowDef& def) {
    windows_.erase(window);
    auto opened = std::make_unique<QtTextWindow>(window, def, [this](const Event& event) { post(event); });
    opened->setWindowTitle(fromCp1252(def.title));
    opened->show();
    windows_[window] = std::move(opened);
}

bool QtUi::windowOpen(int window) const { return textWindow(window) != nullptr; }

void QtUi::setWindowTitle(int window, const std::string& title) {
    if (QtTextWindow* target = textWindow(window)) target->setWindowTitle(fromCp1252(title));
}

// On top, and nothing is activated: the keyboard stays with the window that
// has it or that was just asked to take it. A window manager raises a window
// asked to activate, so re-activating the old one would cover this one again.
void QtUi::raiseWindow(int window) {
    if (QtTextWindow* target = textWindow(window)) target->raise();
}

void QtUi::closeWindow(int window) { windows_.erase(window); }

void QtUi::clearWindow(int window) {
    if (QtTextWindow* target = textWindow(window)) target->clear();
}

void QtUi::writeText(int window, int x, int y, const std::string& text) {
    if (QtTextWindow* target = textWindow(window)) target->writeText(x, y, fromCp1252(text));
}

int QtUi::lineHeight(int window) const {
    const QtTextWindow* target = textWindow(window);
    // Without a window the application's font serves, so that a caller computing a layout still
    // gets a usable height.
    return target ? target->lineHeight() : QFontMetrics(QApplication::font()).lineSpacing();
}

Size QtUi::clientSize(int window) const {
    const QtTextWindow* target = textWindow(window);
    if (!target) return {};
    const QSize size = target->clientSize();
    return Size{size.width(), size.height()};
}

void QtUi::resizeClient(int window, Size size) {
    if (QtTextWindow* target = textWindow(window)) target->resizeClient(QSize(size.width, size.height));
}

void QtUi::setWindowScrollRange(int window, Orientation bar, int minimum, int maximum) {
    if (QtTextWindow* target = textWindow(window)) target->setScrollRange(bar, minimum, maximum);
}

void QtUi::setWindowScrollPos(int window, Orientation bar, int position) {
    if (QtTextWindow* target = textWindow(window)) target->setScrollPos(bar, position);
}

std::unique_ptr<Canvas> QtUi::windowCanvas(int window) { return makeWindowCanvas(textWindow(window)); }

int QtUi::messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) {
    return runMessageBox(icon, fromCp1252(text), defaultButton, fromCp1252(buttons));
}

std::string QtUi::chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                             const std::string& proposedName) {
    // The strings are passed on as they are, unlike those of messageBox.
    return chooseFileName(mode, directoryAndPattern, proposedName);
}

Point QtUi::cursorPos() const { return pointOf(QCursor::pos()); }

// Relative to the client area, or the plain screen position when the window is not open.
Point QtUi::cursorPosIn(int window) const {
    const QtTextWindow* target = textWindow(window);
    return pointOf(target ? target->mapToClient(QCursor::pos()) : QCursor::pos());
}

MouseButtons QtUi::mouseButtons() const {
    // The button state follows the input Qt has processed; a caller that
    // polls must see presses that arrived since.
    QCoreApplication::processEvents();
    // The presses fetched just before have also passed eventFilter and stand in the queue, so
    // polling does not take them from the handler.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    return MouseButtons{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::MiddleButton),
                        buttons.testFlag(Qt::RightButton)};
}

// The cross-hair stands over every window of the program, its edits too,
// which have a cursor of their own.
void QtUi::setCursorShape(CursorShape shape) {
    // Qt stacks override cursors. Setting the cross twice would push two, and the single restore
    // would leave one of them in place.
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    if (shape == CursorShape::Cross) {
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    } else {
        // Only the cross is an override; changing to another shape just lifts it and shows each
        // widget's own cursor.
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtUi::showWindowOutline(int window, std::optional<Rect> outline) {
    QtTextWindow* target = textWindow(window);
    if (!target) return;
    if (!outline) {
        target->setOutline(std::nullopt);
        return;
    }
    // The rectangle is in client coordinates, the same as the backing image.
    target->setOutline(QRect(outline->topLeft.x, outline->topLeft.y, outline->size.width, outline->size.height));
}

void QtUi::setWindowCursor(int window, CursorShape shape) {
    if (QtTextWindow* target = textWindow(window)) target->setClientCursor(cursorOf(shape));
}

// Items are numbered from 1, and 0 means that the menu was closed without a choice. A checkedItem
// outside 1 to the number of items marks none.
int QtUi::popupMenu(const std::vector<std::string>& items, int checkedItem) {
    QMenu menu;
    std::vector<QAction*> actions;
    for (const std::string& item : items) {
        QAction* action = menu.addAction(fromCp1252(item));
        action->setCheckable(true);
        actions.push_back(action);
    }
    if (checkedItem >= 1 && checkedItem <= static_cast<int>(actions.size())) {
        actions[static_cast<std::size_t>(checkedItem - 1)]->setChecked(true);
    }
    // Runs its own event loop until the menu closes, so widgets may queue events meanwhile.
    const QAction* chosen = menu.exec(QCursor::pos());
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    // With three items and the second chosen, the offset is 1 and the result 2. A dismissed menu
    // gives null, which is not among the actions.
    return found == actions.end() ? 0 : static_cast<int>(found - actions.begin()) + 1;
}

void QtUi::releaseCapture() {
    // Qt names the widget holding the mouse, if there is one; without a grab nothing happens.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

}  // namespace orv
