/*
 * Sends each event to the actions that the routing tables hold for it. handleEvent takes it
 * through fixed stages: the left-press actions, the edit commands, and then the routes of the
 * dialog or window it belongs to, so one event can run actions in more than one stage. The search
 * state is shared by reference: while searchRunning is set, the first two stages and the dialog
 * routes are skipped, but windows are still served.
 */
#include "shell/event_handler.h"

#include "platform/control_table.h"

namespace orv {

void EventHandler::handleEvent(const Event& event) {
    const bool control = event.kind == EventKind::Control;
    // A dialog's scroll bar reports the left press that moved it.
    const bool scrollBar = isScroll(event.kind) && event.window.type == WindowRef::Type::Dialog;
    const bool pressed = event.kind == EventKind::LeftPress || scrollBar;
    // During a search a dialog button does not reach its own route; the press only marks the entry
    // as ended.
    if (search_.searchRunning && control && event.use == ControlUse::ButtonPressed &&
        event.controlId >= FirstButtonId) {
        search_.entryEnded = true;
    }
    if (pressed && !search_.searchRunning) handleLeftPress(event);
    if (event.kind == EventKind::EditKey && !search_.searchRunning) handleEditCommand(event);
    switch (event.window.type) {
        case WindowRef::Type::Dialog:
            if (search_.searchRunning) break;
            if (control) handleControl(event);
            if (event.kind == EventKind::CloseRequest) handleDialogClose(event);
            break;
        case WindowRef::Type::Window: handleWindow(event); break;
        case WindowRef::Type::None: break;
    }
}

void EventHandler::handleScrollBar(const Event& event) {
    const ControlRef bar{event.window.number, event.controlId};
    for (const ScrollBarRoute& route : routes_.scrollBars) {
        if (route.bar == bar) route.action(event);
    }
}

void EventHandler::handleLeftPress(const Event& event) {
    if (isScroll(event.kind)) handleScrollBar(event);
    for (const auto& action : routes_.leftPresses) action(event);
}

void EventHandler::handleEditCommand(const Event& event) {
    for (const EditCommandRoute& route : routes_.editCommands) {
        if (route.window == event.window) route.action(event.command);
    }
}

void EventHandler::handleControl(const Event& event) {
    // The first match ends the loop, so a second route for the same control would not run. Scroll
    // bars differ: handleScrollBar runs every match.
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
        if (event.kind == EventKind::CloseRequest) {
            // An action may be empty and is then skipped, as calling an empty std::function
            // throws.
            if (route.onClose) route.onClose();
        } else if (isScroll(event.kind)) {
            if (route.onScroll) route.onScroll(event);
        } else if (event.kind == EventKind::Redraw) {
            if (route.onRedraw) route.onRedraw();
        } else if (event.kind == EventKind::PointerMove || event.kind == EventKind::LeftRelease ||
                   event.kind == EventKind::RightPress) {
            if (route.onMouse) route.onMouse(event);
        }
        return;
    }
}

}  // namespace orv
