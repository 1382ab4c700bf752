/*
 * Plays a user session from a queue of steps, drawn on by processOneEvent and by the two waiting
 * calls. A step may change a control, yield an event, or do both; processOneEvent passes the event
 * to the installed handler, while the waits inspect it themselves. Message boxes, file dialogs and
 * context menus take their answers from queues of their own, first in, first out. Dialogs and
 * windows are plain data in maps keyed by number, and stacking_ keeps the order in which controlAt
 * searches the dialogs. Waiting on an empty script or asking an empty answer queue throws
 * ScriptExhausted instead of blocking.
 */
#include "fakes/fake_ui.h"

#include <algorithm>

#include <utility>
#include "fakes/recording_canvas.h"

namespace orv::testing {

std::string loggedCall(const char* what, int number) { return std::string(what) + " " + std::to_string(number); }

// Control positions are relative to their dialog, so both origins are added: a dialog at (100, 50)
// with a control at (10, 20) and an offset of (1, 1) gives (111, 71). An unknown dialog or control
// throws std::out_of_range.
Point FakeUi::controlPoint(int dialog, int id, int dx, int dy) const {
    const FakeControl& target = control(dialog, id);
    const FakeDialog& owner = dialogs.at(dialog);
    return Point{owner.def.x + target.def.x + dx, owner.def.y + target.def.y + dy};
}

void FakeUi::pressButton(int dialog, int id) {
    queueStep([this, dialog, id]() -> std::optional<Event> {
        const Point at = controlPoint(dialog, id, 1, 1);
        return Event{EventKind::Control, WindowRef::dialog(dialog), id, ControlUse::ButtonPressed, {at.x, at.y}, 0};
    });
}

void FakeUi::pressScrollBar(int dialog, int id, EventKind action, int thumbPosition) {
    queueStep([this, dialog, id, action, thumbPosition]() -> std::optional<Event> {
        const ControlDef& bar = control(dialog, id).def;
        // The pointer is placed at the middle of the bar, whatever the action; the position of the
        // thumb travels separately in the event's last field.
        const Point at = controlPoint(dialog, id, bar.width / 2, bar.height / 2);
        return Event{action, WindowRef::dialog(dialog), id, ControlUse::None, {at.x, at.y}, thumbPosition};
    });
}

void FakeUi::pressOn(int dialog, int id) {
    queueStep([this, dialog, id]() -> std::optional<Event> {
        const Point at = controlPoint(dialog, id, 2, 2);
        // The event carries 0 as its control id, so just the cursor tells what was hit; controlAt
        // can turn that point back into a control.
        return Event{EventKind::LeftPress, WindowRef::dialog(dialog), 0, ControlUse::None, {at.x, at.y}, 0};
    });
}

void FakeUi::requestClose(WindowRef target) { queueEvent({EventKind::CloseRequest, target, 0, {}, {0, 0}, 0}); }

void FakeUi::type(int dialog, int id, const std::string& text) {
    FakeControl& target = mutableControl(dialog, id);
    // The new text replaces the old one instead of being appended to it. The limit itself stays as
    // the program last set it, so typing twice is cut at the same length.
    target.def.text = text.substr(0, target.maxLength);
    focus = ControlRef{dialog, id};
}

void FakeUi::selectRowLater(int dialog, int id, int row) {
    queueStep([this, dialog, id, row]() -> std::optional<Event> {
        mutableControl(dialog, id).selectedRow = row;
        // No event comes out, so the handler is not called, yet the step still counts as one
        // processed by processOneEvent.
        return std::nullopt;
    });
}

void FakeUi::chooseRowLater(int dialog, int id, int row) {
    // Two steps are queued, the selection first, so a handler that answers RowChosen by reading
    // selectedListRow already finds the new row.
    selectRowLater(dialog, id, row);
    queueEvent({EventKind::Control, WindowRef::dialog(dialog), id, ControlUse::RowChosen, {0, 0}, 0});
}

void FakeUi::queueEvent(const Event& event) {
    queueStep([event] { return std::optional<Event>(event); });
}

void FakeUi::typeLater(int dialog, int id, const std::string& text) {
    queueStep([this, dialog, id, text] {
        // The text is in place before the event is returned, so the handler reads the new content
        // when it is told of the change.
        type(dialog, id, text);
        return std::optional<Event>(
            Event{EventKind::Control, WindowRef::dialog(dialog), id, ControlUse::TextChanged, {0, 0}, 0});
    });
}

// Steps queued by a handler while this runs are played too, since the queue is tested anew each
// time round.
void FakeUi::runUntilIdle() {
    while (!script_.empty()) processOneEvent(false);
}

bool FakeUi::processOneEvent(bool wait) {
    if (script_.empty()) {
        // With wait set, an empty script could never be satisfied, so this throws; without it,
        // false just reports that there was nothing to do.
        if (wait) throw ScriptExhausted("the program waits for an event the script does not provide");
        return false;
    }
    // The step leaves the queue before it runs. A handler may call processOneEvent again, for a
    // nested loop, or queue more steps; the nested call must start at the next step, not repeat
    // this one.
    const Step step = std::move(script_.front());
    script_.pop_front();
    const std::optional<Event> event = step();
    if (event && handler_) handler_(*event);
    return true;
}

// Events that do not end the wait are dropped without reaching the handler, but their steps have
// run, so typing or row selection queued before the awaited event still takes effect.
Event FakeUi::scriptedEventWhere(const std::function<bool(const Event&)>& endsWait, const char* awaited) {
    while (!script_.empty()) {
        const Step step = std::move(script_.front());
        script_.pop_front();
        const std::optional<Event> event = step();
        if (event && endsWait(*event)) return *event;
    }
    throw ScriptExhausted(std::string("the program waits for ") + awaited + ", which the script does not provide");
}

namespace {

bool isButtonPress(const Event& event) { return event.kind == EventKind::LeftPress; }

}  // namespace

Point FakeUi::waitForMousePress() {
    log.push_back("waitForMousePress");
    const Event press = scriptedEventWhere(isButtonPress, "a mouse press");
    // The point comes from the event itself, not from cursor_, which setCursor sets independently.
    return press.cursor;
}

void FakeUi::waitForDismissal(int window) {
    log.push_back("waitForDismissal " + std::to_string(window));
    (void)scriptedEventWhere(
        [window](const Event& event) {
            // A left press ends the wait wherever it falls, whereas a close request must name this
            // very window; one for another window is consumed and the wait goes on.
            return isButtonPress(event) ||
                   (event.kind == EventKind::CloseRequest && event.window == WindowRef::window(window));
        },
        "a window to be dismissed");
}

const FakeControl& FakeUi::control(int dialog, int id) const {
    // at() throws for an unknown dialog, and the check below does so for an unknown id. If an id
    // occurs twice, the control added first is found.
    const auto& controls = dialogs.at(dialog).controls;
    const auto found =
        std::find_if(controls.begin(), controls.end(), [id](const FakeControl& c) { return c.def.id == id; });
    if (found == controls.end()) throw std::out_of_range(loggedCall("no control", id));
    return *found;
}

FakeControl& FakeUi::mutableControl(int dialog, int id) {
    // Shares the lookup and its exceptions with control(). Casting const away is valid because
    // this method is not const, so the control belongs to an object that may be changed.
    return const_cast<FakeControl&>(std::as_const(*this).control(dialog, id));
}

FakeWindow& FakeUi::window(int number) {
    auto found = windows.find(number);
    if (found == windows.end()) throw std::out_of_range(loggedCall("no window", number));
    return found->second;
}

void FakeUi::createDialog(int dialog, const DialogDef& def) {
    // A dialog already held under this number is replaced, along with its controls. The new one
    // starts hidden and gets its place in the stacking order when it is shown or raised.
    dialogs[dialog] = FakeDialog{def, {}, false, 0};
    log.push_back(loggedCall("createDialog", dialog));
}

void FakeUi::addControl(int dialog, const ControlDef& def) {
    FakeControl added;
    added.def = def;
    // The typing limit follows from the length of the initial text, and setControlText works it
    // out again for each later text.
    added.maxLength = editLimitFor(def.text.size());
    dialogs.at(dialog).controls.push_back(std::move(added));
}

void FakeUi::bringToTop(int dialog) {
    // Removing the number first keeps it in the list once, however often the dialog is shown or
    // raised.
    std::erase(stacking_, dialog);
    stacking_.push_back(dialog);
}

void FakeUi::showDialog(int dialog) {
    dialogs.at(dialog).visible = true;
    bringToTop(dialog);
    log.push_back(loggedCall("showDialog", dialog));
    const std::vector<FakeControl>& controls = dialogs.at(dialog).controls;
    const auto firstStop =
        std::find_if(controls.begin(), controls.end(), [](const FakeControl& c) { return c.def.tabStop; });
    // Controls are searched in the order they were added. A dialog without a tab stop leaves the
    // focus where it was.
    if (firstStop != controls.end()) focus = ControlRef{dialog, firstStop->def.id};
}

void FakeUi::focusControl(int dialog, int id) {
    static_cast<void>(control(dialog, id));  // it must exist
    focus = ControlRef{dialog, id};
}

void FakeUi::raiseDialog(int dialog) {
    bringToTop(dialog);
    log.push_back(loggedCall("raiseDialog", dialog));
}

void FakeUi::setDialogBackground(int dialog, Colour colour) { dialogs.at(dialog).background = colour; }

void FakeUi::closeDialog(int dialog) {
    dialogs.erase(dialog);
    // The number must go from the stacking order as well: controlAt looks up each stacked dialog
    // with at(), which would throw for one that is gone.
    std::erase(stacking_, dialog);
    log.push_back(loggedCall("closeDialog", dialog));
}

std::optional<ScreenRect> FakeUi::dialogFrame(int dialog) const {
    const auto found = dialogs.find(dialog);
    // A dialog that was created but not yet shown has no frame, just like one that does not exist.
    if (found == dialogs.end() || !found->second.visible) return std::nullopt;
    const DialogDef& def = found->second.def;
    return ScreenRect{def.x, def.y, def.width, def.height};
}

void FakeUi::setControlText(int dialog, int id, const std::string& text) {
    FakeControl& target = mutableControl(dialog, id);
    // Text set by the program is stored whole; the limit applies to what the user types
    // afterwards.
    target.def.text = text;
    target.maxLength = editLimitFor(text.size());
}

void FakeUi::setChecked(int dialog, int id, bool checked) {
    FakeControl& target = mutableControl(dialog, id);
    // Checking a radio button first clears the radio buttons of the whole dialog, which thus form
    // one group. Unchecking one, or changing a control of another kind, leaves the others alone.
    if (checked && target.def.kind == ControlKind::RadioButton) {
        for (FakeControl& other : dialogs.at(dialog).controls) {
            if (other.def.kind == ControlKind::RadioButton) other.checked = false;
        }
    }
    target.checked = checked;
}

void FakeUi::setScrollRange(int dialog, int id, int minimum, int maximum) {
    FakeControl& bar = mutableControl(dialog, id);
    bar.scrollMin = minimum;
    bar.scrollMax = maximum;
}

void FakeUi::setScrollPos(int dialog, int id, int position) { mutableControl(dialog, id).scrollPos = position; }

void FakeUi::setListRows(int dialog, int id, const std::vector<std::string>& rows, int selectedRow) {
    FakeControl& list = mutableControl(dialog, id);
    list.rows = rows;
    const bool held = selectedRow >= 1 && static_cast<std::size_t>(selectedRow) <= rows.size();
    // Rows count from 1, and 0 means no selection. With three rows, 2 is kept, while 0 or 5 falls
    // back to 1; an empty list gives 0.
    list.selectedRow = rows.empty() ? 0 : (held ? selectedRow : 1);
}

std::optional<ControlRef> FakeUi::controlAt(Point screen) const {
    // stacking_ runs from bottom to top, so going backwards meets the topmost dialog first.
    for (auto dialogAbove = stacking_.rbegin(); dialogAbove != stacking_.rend(); ++dialogAbove) {
        const int number = *dialogAbove;
        const FakeDialog& dialog = dialogs.at(number);
        // Later controls lie on top of earlier ones.
        for (auto it = dialog.controls.rbegin(); it != dialog.controls.rend(); ++it) {
            const FakeControl& c = *it;
            if (c.def.kind == ControlKind::Frame) continue;  // frames let presses through
            const int left = dialog.def.x + c.def.x;
            const int top = dialog.def.y + c.def.y;
            // The right and bottom edges lie outside: a control at 110 that is 50 wide is hit from
            // 110 to 159.
            if (screen.x >= left && screen.x < left + c.def.width && screen.y >= top && screen.y < top + c.def.height) {
                return ControlRef{number, c.def.id};
            }
        }
    }
    return std::nullopt;
}

void FakeUi::openWindow(int number, const WindowDef& def) {
    // Reopening a number starts afresh, with no texts, no drawing and scroll values at zero. The
    // client area takes the full size of the definition until resizeClient changes it.
    windows[number] = FakeWindow{def, Size{def.width, def.height}, {}, {}};
    log.push_back(loggedCall("openWindow", number));
}

void FakeUi::setWindowTitle(int number, const std::string& title) { window(number).def.title = title; }

void FakeUi::raiseWindow(int number) { log.push_back(loggedCall("raiseWindow", number)); }

void FakeUi::closeWindow(int number) {
    windows.erase(number);
    log.push_back(loggedCall("closeWindow", number));
}

void FakeUi::clearWindow(int number) {
    window(number).texts.clear();
    window(number).drawing.clear();
}

std::unique_ptr<Canvas> FakeUi::windowCanvas(int number) {
    // The canvas writes into the window's own drawing list, so the window must stay open while the
    // canvas is in use. Opening other windows does not move that list, since map elements keep
    // their address.
    auto canvas = std::make_unique<RecordingCanvas>(screenCaps, window(number).drawing);
    canvas->measuresTexts = measuresTexts;
    return canvas;
}

void FakeUi::writeText(int number, int x, int y, const std::string& text) {
    window(number).texts.push_back({x, y, text});
}

Size FakeUi::clientSize(int number) const { return windows.at(number).client; }

void FakeUi::resizeClient(int number, Size size) { window(number).client = size; }

void FakeUi::setWindowScrollRange(int number, Orientation bar, int minimum, int maximum) {
    FakeWindow& target = window(number);
    (bar == Orientation::Vertical ? target.verticalMin : target.horizontalMin) = minimum;
    (bar == Orientation::Vertical ? target.verticalMax : target.horizontalMax) = maximum;
}

void FakeUi::setWindowScrollPos(int number, Orientation bar, int position) {
    FakeWindow& target = window(number);
    (bar == Orientation::Vertical ? target.verticalPos : target.horizontalPos) = position;
}

int FakeUi::messageBox(MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) {
    messageBoxes.push_back({icon, text, defaultButton, buttons});
    // The call is recorded before the answer is sought, so a box without an answer still shows up
    // in the log when this throws.
    log.push_back("messageBox " + text);
    if (messageAnswers_.empty()) throw ScriptExhausted("unanswered message box: " + text);
    const int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::string FakeUi::chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                               const std::string& proposedName) {
    fileDialogs.push_back({directoryAndPattern, proposedName, mode});
    log.push_back("chooseFile " + directoryAndPattern);
    if (fileAnswers_.empty()) throw ScriptExhausted("unanswered file dialog");
    const std::string answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

Point FakeUi::cursorPosIn(int number) const {
    const auto found = windows.find(number);
    // For a window that is not open the screen position is returned as it is. Otherwise the
    // window's origin is subtracted: a cursor at (300, 200) over a window at (100, 50) gives (200,
    // 150).
    if (found == windows.end()) return cursor_;
    return Point{cursor_.x - found->second.def.x, cursor_.y - found->second.def.y};
}

int FakeUi::popupMenu(const std::vector<std::string>& items, int checkedItem) {
    log.push_back("popupMenu " + std::to_string(checkedItem));
    menus.push_back(items);
    if (menuAnswers_.empty()) throw ScriptExhausted("unanswered context menu");
    const int answer = menuAnswers_.front();
    menuAnswers_.pop_front();
    return answer;
}

void FakeUi::setCursorShape(CursorShape shape) {
    cursorShape = shape;
    log.push_back(shape == CursorShape::Cross ? "cursor cross" : "cursor arrow");
}

}  // namespace orv::testing
