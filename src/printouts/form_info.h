#pragma once

#include "form/form_model.h"
#include "print/print_engine.h"

namespace orv {

// "Infodruck": the form file name, the page and label settings and every
// one of the 69 slots with its type and values, listed on the default
// printer; without one nothing is printed (DeviceFailed).
PrintOutcome printFormInfo(PrintEngine& engine, const FormModel& form);

}  // namespace orv
