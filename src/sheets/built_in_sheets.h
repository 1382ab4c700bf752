#pragma once

#include <vector>

#include "sheets/sheet.h"

// The most common A4 sheets, so that a choice is offered where no catalogue
// is installed.

namespace orv {

[[nodiscard]] std::vector<Sheet> builtInSheets();

}  // namespace orv
