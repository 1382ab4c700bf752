#pragma once

#include "platform/qt/qt_ui.h"
#include "platform/services.h"

// The real services the Qt-level tests run on, created once by the test main.

namespace orv::testing {

QtUi& ui();
Services services();

}  // namespace orv::testing
