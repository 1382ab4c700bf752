#include "shell/event_handler.h"

#include "platform/control_table.h"

namespace orv {

void EventHandler::handleEvent(const Event& event) {
    const bool pressed = event.message == LeftButtonDownMessage;
    const bool control = event.kind == EventKind::Control;
    if (search_.searchRunning && control && event.use == ControlUse::ButtonPressed && event.controlId >= FirstButtonId) {
        search_.entryEnded = true;
    }
    if (pressed && !search_.searchRunning) handleLeftPress(event);
    if (event.kind == EventKind::Key && !search_.searchRunning) handleEditCommand(event);
    switch (event.window.type) {
        case WindowRef::Type::Dialog:
            if (search_.searchRunning) break;
            if (control) handleControl(event);
            if (event.kind == EventKind::CloseRequest) handleDialogClose(event);
            break;
        case WindowRef::Type::Window:
            handleWindow(event);
            break;
        case WindowRef::Type::None:
            break;
    }
}

void EventHandler::handleScrollBarPress(const Event& event) {
    const auto pressed = ui_.controlAt(Point{event.cursorX, event.cursorY});
    if (!pressed) return;
    for (const ScrollBarRoute& route : routes_.scrollBars) {
        if (route.bar == *pressed) route.action(event);
    }
}

void EventHandler::handleLeftPress(const Event& event) {
    handleScrollBarPress(event);
    for (const auto& action : routes_.leftPresses) action(event);
}

void EventHandler::handleEditCommand(const Event& event) {
    for (const EditCommandRoute& route : routes_.editCommands) {
        if (route.window == event.window) route.action(event.command);
    }
}

void EventHandler::handleControl(const Event& event) {
    for (const ControlRoute& route : routes_.controls) {
        if (route.dialog != event.window.number || route.controlId != event.controlId) continue;
        if (route.storeFirst) storeDialog(route.dialog);
        route.action();
        return;
    }
}

void EventHandler::handleDialogClose(const Event& event) {
    for (const DialogCloseRoute& route : routes_.dialogCloses) {
        if (route.dialog == event.window.number) route.onClose();
    }
}

void EventHandler::storeDialog(int dialog) {
    for (const DialogStore& entry : routes_.stores) {
        if (entry.dialog == dialog) entry.store();
    }
}

void EventHandler::handleWindow(const Event& event) {
    for (const WindowRoute& route : routes_.windows) {
        if (route.window != event.window.number) continue;
        const int kind = static_cast<int>(event.kind);
        if (event.kind == EventKind::CloseRequest) {
            if (route.onClose) route.onClose();
        } else if (kind >= static_cast<int>(EventKind::LineUp) &&
                   kind <= static_cast<int>(EventKind::HorizontalThumb)) {
            if (route.onScroll) route.onScroll(event);
        } else if (event.kind == EventKind::Redraw) {
            if (route.onRedraw) route.onRedraw();
        } else if (event.kind == EventKind::Mouse && event.message != LeftButtonDownMessage) {
            if (route.onMouse) route.onMouse(event);
        }
        return;
    }
}

}  // namespace orv
