#include "fakes/fake_ui.h"

#include <algorithm>
#include <utility>

namespace orv::testing {
namespace {

std::string describe(const char* what, int number) { return std::string(what) + " " + std::to_string(number); }

}  // namespace

void FakeUi::pressButton(int dialog, int id) {
    const FakeControl& pressed = control(dialog, id);
    const Point at{dialogs.at(dialog).spec.x + pressed.spec.x + 1, dialogs.at(dialog).spec.y + pressed.spec.y + 1};
    queueEvent({EventKind::Control, CommandMessage, WindowRef::dialog(dialog), id, ControlUse::ButtonPressed, at.x,
                at.y, 0});
}

void FakeUi::pressScrollBar(int dialog, int id, EventKind action, int thumbPosition) {
    const FakeControl& bar = control(dialog, id);
    const Point at{dialogs.at(dialog).spec.x + bar.spec.x + bar.spec.width / 2,
                   dialogs.at(dialog).spec.y + bar.spec.y + bar.spec.height / 2};
    queueEvent({action, LeftButtonDownMessage, WindowRef::dialog(dialog), id, ControlUse::None, at.x, at.y,
                thumbPosition});
}

void FakeUi::pressOn(int dialog, int id) {
    const FakeControl& target = control(dialog, id);
    queueEvent({EventKind::Mouse, LeftButtonDownMessage, WindowRef::dialog(dialog), 0, ControlUse::None,
                dialogs.at(dialog).spec.x + target.spec.x + 2, dialogs.at(dialog).spec.y + target.spec.y + 2, 0});
}

void FakeUi::requestClose(WindowRef target) { queueEvent({EventKind::CloseRequest, 0, target, 0, {}, 0, 0, 0}); }

void FakeUi::type(int dialog, int id, const std::string& text) { mutableControl(dialog, id).spec.text = text; }

void FakeUi::queueEvent(const Event& event) { script_.push_back({event, {}}); }

void FakeUi::typeLater(int dialog, int id, const std::string& text) {
    script_.push_back({std::nullopt, [this, dialog, id, text] { type(dialog, id, text); }});
    queueEvent({EventKind::Control, CommandMessage, WindowRef::dialog(dialog), id, ControlUse::TextChanged, 0, 0, 0});
}

void FakeUi::runUntilIdle() {
    while (!script_.empty()) processOneEvent(false);
}

bool FakeUi::processOneEvent(bool wait) {
    if (script_.empty()) {
        if (wait) throw ScriptExhausted("the program waits for an event the script does not provide");
        return false;
    }
    const Step step = std::move(script_.front());
    script_.pop_front();
    if (step.typing) step.typing();
    if (step.event && handler_) handler_(*step.event);
    return true;
}

Point FakeUi::waitForMousePress() {
    log.push_back("waitForMousePress");
    while (!script_.empty()) {
        const Step step = std::move(script_.front());
        script_.pop_front();
        if (step.typing) step.typing();
        if (!step.event) continue;
        const int message = step.event->message;
        if (message == LeftButtonDownMessage || message == RightButtonDownMessage ||
            message == MiddleButtonDownMessage) {
            return Point{step.event->cursorX, step.event->cursorY};
        }
    }
    throw ScriptExhausted("the program waits for a mouse press the script does not provide");
}

const FakeControl& FakeUi::control(int dialog, int id) const {
    const auto& controls = dialogs.at(dialog).controls;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [id](const FakeControl& c) { return c.spec.id == id; });
    if (found == controls.end()) throw std::out_of_range(describe("no control", id));
    return *found;
}

FakeControl& FakeUi::mutableControl(int dialog, int id) {
    return const_cast<FakeControl&>(std::as_const(*this).control(dialog, id));
}

FakeWindow& FakeUi::window(int number) {
    auto found = windows.find(number);
    if (found == windows.end()) throw std::out_of_range(describe("no window", number));
    return found->second;
}

void FakeUi::createDialog(int dialog, const DialogSpec& spec) {
    dialogs[dialog] = FakeDialog{spec, {}, false, 0};
    log.push_back(describe("createDialog", dialog));
}

void FakeUi::addControl(int dialog, const ControlSpec& spec) {
    dialogs.at(dialog).controls.push_back(FakeControl{spec});
}

void FakeUi::showDialog(int dialog) {
    dialogs.at(dialog).visible = true;
    log.push_back(describe("showDialog", dialog));
}

void FakeUi::raiseDialog(int dialog) { log.push_back(describe("raiseDialog", dialog)); }

void FakeUi::setDialogBackground(int dialog, Colour colour) { dialogs.at(dialog).background = colour; }

void FakeUi::closeDialog(int dialog) {
    dialogs.erase(dialog);
    log.push_back(describe("closeDialog", dialog));
}

void FakeUi::setControlText(int dialog, int id, const std::string& text) {
    mutableControl(dialog, id).spec.text = text;
}

void FakeUi::setChecked(int dialog, int id, bool checked) {
    FakeControl& target = mutableControl(dialog, id);
    if (checked && target.spec.kind == ControlKind::RadioButton) {
        for (FakeControl& other : dialogs.at(dialog).controls) {
            if (other.spec.kind == ControlKind::RadioButton) other.checked = false;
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

std::optional<ControlRef> FakeUi::controlAt(Point screen) const {
    for (const auto& [number, dialog] : dialogs) {
        // Later controls lie on top of earlier ones.
        for (auto it = dialog.controls.rbegin(); it != dialog.controls.rend(); ++it) {
            const FakeControl& c = *it;
            const int left = dialog.spec.x + c.spec.x;
            const int top = dialog.spec.y + c.spec.y;
            if (screen.x >= left && screen.x < left + c.spec.width && screen.y >= top &&
                screen.y < top + c.spec.height) {
                return ControlRef{number, c.spec.id};
            }
        }
    }
    return std::nullopt;
}

void FakeUi::openWindow(int number, const WindowSpec& spec) {
    windows[number] = FakeWindow{spec, Size{spec.width, spec.height}, {}};
    log.push_back(describe("openWindow", number));
}

void FakeUi::setWindowTitle(int number, const std::string& title) { window(number).spec.title = title; }

void FakeUi::raiseWindow(int number) { log.push_back(describe("raiseWindow", number)); }

void FakeUi::closeWindow(int number) {
    windows.erase(number);
    log.push_back(describe("closeWindow", number));
}

void FakeUi::clearWindow(int number) { window(number).texts.clear(); }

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
    log.push_back("messageBox " + text);
    if (messageAnswers_.empty()) throw ScriptExhausted("unanswered message box: " + text);
    const int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::string FakeUi::chooseFile(const std::string& directoryAndPattern, const std::string& proposedName) {
    fileDialogs.push_back({directoryAndPattern, proposedName});
    log.push_back("chooseFile " + directoryAndPattern);
    if (fileAnswers_.empty()) throw ScriptExhausted("unanswered file dialog");
    const std::string answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

Point FakeUi::cursorPosIn(int number) const {
    const auto found = windows.find(number);
    if (found == windows.end()) return cursor_;
    return Point{cursor_.x - found->second.spec.x, cursor_.y - found->second.spec.y};
}

void FakeUi::setCursorShape(CursorShape shape) {
    cursorShape = shape;
    log.push_back(shape == CursorShape::Cross ? "cursor cross" : "cursor arrow");
}

}  // namespace orv::testing
