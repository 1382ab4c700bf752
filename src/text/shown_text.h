#pragma once

#include <string>
#include <string_view>

// Limits of what the program prints or shows of a text. A line longer than
// any sheet or screen is wide, or more lines than any box is high, only
// cost time and memory in the drawing.

namespace orv {

// Bytes of one line: at the smallest readable size more than an A4 sheet
// holds across, even turned.
constexpr std::size_t ShownLineLimit = 2000;
// Lines of one text: one pixel each fill the 5000 pixels of a text box.
constexpr std::size_t ShownLineCountLimit = 5000;

// True when the text needs cutting.
[[nodiscard]] inline bool exceedsShownLimits(std::string_view text) { return text.size() > ShownLineLimit; }

// The text with each line (ended by CR, LF or both, which stay) cut to
// ShownLineLimit bytes, and without the lines after ShownLineCountLimit.
std::string shownText(std::string_view text);

}  // namespace orv
