#pragma once

#include "platform/clock.h"

namespace orv {

// The local wall clock.
class QtClock : public Clock {
public:
    LocalTime now() const override;
};

}  // namespace orv
