#pragma once

#include <functional>

#include "platform/event.h"

// Where the widgets put the events they produce: the pump's queue, which
// hands them to the program's handler outside any Qt slot.

namespace orv {

using EventSink = std::function<void(const Event&)>;

}  // namespace orv
