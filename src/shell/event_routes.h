#pragma once

#include <functional>
#include <vector>

#include "platform/dialog_ui.h"
#include "platform/event.h"

// The routing tables of the one event handler: which scroll bar, dialog
// control and program window runs which action.

namespace orv {

// Stage 1: a left press on one of the dialogs' scroll bars.
struct ScrollBarRoute {
    ControlRef bar;
    std::function<void(const Event&)> action;
};

// Stage 2: a dialog control. With storeFirst the dialog's controls are
// copied into its model before the action runs.
struct ControlRoute {
    int dialog;
    int controlId;
    bool storeFirst;
    std::function<void()> action;
};

// How a dialog copies its controls into the model it edits.
struct DialogStore {
    int dialog;
    std::function<void()> store;
};

// A dialog that the user may close from its window menu; the main dialogs
// ignore that request.
struct DialogCloseRoute {
    int dialog;
    std::function<void()> onClose;
};

// Stage 3: the program's plain windows; an empty action means nothing.
struct WindowRoute {
    int window;
    std::function<void()> onClose;
    std::function<void(const Event&)> onScroll;
    std::function<void()> onRedraw;
};

struct EventRoutes {
    std::vector<ScrollBarRoute> scrollBars;
    // Stage 1 too: what every left press does beside the scroll bars.
    std::vector<std::function<void()>> leftPresses;
    std::vector<ControlRoute> controls;
    std::vector<DialogStore> stores;
    std::vector<DialogCloseRoute> dialogCloses;
    std::vector<WindowRoute> windows;
};

}  // namespace orv
