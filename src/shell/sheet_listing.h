#pragma once

#include <ostream>
#include <string>

#include "sheets/sheet_catalogue.h"

namespace orv {

// "--sheets TEXT": one tab-separated line per sheet whose name or
// description holds the text (UTF-8 from the terminal), on the output
// stream in UTF-8; catalogue files passed over are told once on the error
// stream. The exit status: 0 when a sheet was listed, 1 when none
// matches, 2 for a text the program cannot hold.
[[nodiscard]] int listSheets(SheetCatalogue& catalogue, const std::string& terminalText, std::ostream& out,
                             std::ostream& errors);

}  // namespace orv
