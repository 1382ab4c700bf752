#include "text/text_primitives.h"

#include <algorithm>

namespace orv {

namespace {

// 1-based position of a 0-based index, 0 for none.
int position(std::size_t index) { return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1; }

std::size_t length(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

}  // namespace

// An empty needle is found at the start itself, as long as the start lies
// within the text or just after it.
int findText(std::string_view haystack, std::string_view needle, int start) {
    const std::size_t from = length(start < 1 ? 1 : start) - 1;
    if (from > haystack.size()) return 0;
    return position(haystack.find(needle, from));
}

std::string leftText(std::string_view text, int count) { return std::string(text.substr(0, length(count))); }

std::string rightText(std::string_view text, int count) {
    const std::size_t taken = std::min(length(count), text.size());
    return std::string(text.substr(text.size() - taken));
}

std::string midText(std::string_view text, int start, int count) {
    const std::size_t from = length(start < 1 ? 1 : start) - 1;
    if (from >= text.size()) return {};
    return std::string(text.substr(from, length(count)));
}

// char_traits<char> compares as unsigned char, so "ä" sorts after "z".
bool textGreater(std::string_view a, std::string_view b) { return a.compare(b) > 0; }

}  // namespace orv
