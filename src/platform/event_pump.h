#pragma once

#include <functional>

#include "platform/event.h"

// The pump that hands the program's events to its one handler.

namespace orv {

class EventPump {
public:
    using Handler = std::function<void(const Event&)>;

    virtual ~EventPump() = default;

    // The handler gets every Event the pump produces.
    virtual void installHandler(Handler handler) = 0;
    // Hands at most one pending Event to the handler. With wait set it sleeps
    // until one arrives; otherwise it returns at once when none is pending.
    // Returns whether an Event was handled.
    virtual bool processOneEvent(bool wait) = 0;
};

}  // namespace orv
