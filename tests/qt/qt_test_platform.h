#pragma once

#include "platform/services.h"
#include "platform/ui.h"

// The real services the Qt-level tests run on, created once by the test main.

namespace orv::testing {

Ui& ui();
Services services();

}  // namespace orv::testing
