#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Text for the terminal. Bytes from files and from the command line could
// otherwise move the cursor, retitle or clear the user's terminal.

namespace orv {

// UTF-8 text with every control character (C0 but the line feed, DEL and
// C1) and every byte that is no part of a valid UTF-8 sequence written as
// \xNN.
std::string forTerminal(std::string_view utf8);

}  // namespace orv
