/*
 * Copies a text line by line, cutting long lines but keeping their line ends.
 */
#include "text/shown_text.h"

#include <algorithm>

namespace orv {

std::string shownText(std::string_view text) {
    std::string shown;
    shown.reserve(std::min(text.size(), ShownLineLimit * 4));
    for (std::size_t lines = 0; !text.empty() && lines < ShownLineCountLimit; ++lines) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        shown.append(text.substr(0, std::min(end, ShownLineLimit)));
        std::size_t next = end;
        // CR LF is taken as one line end, so it counts once towards the limit; LF CR counts as
        // two.
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n') ++next;
        shown.append(text.substr(end, next - end));
        text.remove_prefix(next);
    }
    return shown;
}

}  // namespace orv
