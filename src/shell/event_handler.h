#pragma once

#include "platform/event.h"
#include "platform/ui.h"
#include "records/search_state.h"
#include "shell/event_routes.h"

namespace orv {

// The one handler of every event: scroll-bar presses, dialog controls by
// identifier, Ctrl+Z and Ctrl+Y, and the close, scroll, redraw and mouse
// events of program windows.
class EventHandler {
public:
    EventHandler(Ui& ui, SearchState& search, EventRoutes& routes) : ui_(ui), search_(search), routes_(routes) {}

    void handleEvent(const Event& event);

private:
    void handleLeftPress(const Event& event);
    void handleScrollBarPress(const Event& event);
    void handleEditCommand(const Event& event);
    void handleControl(const Event& event);
    void handleDialogClose(const Event& event);
    void handleWindow(const Event& event);
    void storeDialog(int dialog);

    Ui& ui_;
    SearchState& search_;
    EventRoutes& routes_;
};

}  // namespace orv
