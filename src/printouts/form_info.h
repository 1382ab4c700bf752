#pragma once

#include "form/form_model.h"

namespace orv {

class PrintEngine;

// "Infodruck": the form file name, the page and label settings and every
// one of the 69 slots with its type and values, listed on the default
// printer. False when there is no default printer; nothing is printed then.
bool printFormInfo(PrintEngine& engine, const FormModel& form);

}  // namespace orv
