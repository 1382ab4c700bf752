#pragma once

#include <string>
#include <string_view>

// The text primitives on which search, placeholders and parsing rely.
// Positions are 1-based; comparison is by unsigned byte value.

namespace orv {

// Position of the first occurrence of needle at or after start, 0 if none.
int findText(std::string_view haystack, std::string_view needle, int start = 1);

std::string leftText(std::string_view text, int count);
std::string rightText(std::string_view text, int count);
// count characters from start; a start below 1 counts as 1.
std::string midText(std::string_view text, int start, int count);

// Byte-wise over the common length; when equal there, the longer is greater.
[[nodiscard]] bool textGreater(std::string_view a, std::string_view b);

}  // namespace orv
