#pragma once

#include "platform/event.h"
#include "records/search_state.h"
#include "shell/event_routes.h"

namespace orv {

// The one handler of every event: left presses, dialog scroll bars, dialog controls by
// identifier, and the close, scroll and redraw events of program windows.
class EventHandler {
public:
    EventHandler(SearchState& search, EventRoutes& routes) : search_(search), routes_(routes) {}

    void handleEvent(const Event& event);

private:
    void handleLeftPress(const Event& event);
    void handleScrollBar(const Event& event);
    void handleControl(const Event& event);
    void handleDialogClose(const Event& event);
    void handleWindow(const Event& event);
    void storeDialog(int dialog);

    SearchState& search_;
    EventRoutes& routes_;
};

}  // namespace orv
