/*
 * Converts whole texts between Windows-1252 and UTF-8, one character at a time, through the
 * header's single-character mappings.
 */
#include "text/codepage.h"

#include "text/utf8.h"

namespace orv {

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: decodeUtf8 moves position past each character it reads.
    for (std::size_t position = 0; position < text.size();) {
        const auto codePoint = decodeUtf8(text, position);
        if (!codePoint) return std::nullopt;
        const auto byte = unicodeToCp1252(*codePoint);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace orv
