/*
 * Copies text from the front of the view, one character at a time. sequenceAt measures the next
 * character, isControl judges it, and it is then either appended whole or spelled out byte by byte
 * through appendEscaped.
 */
#include "text/terminal_text.h"

#include "text/utf8.h"

namespace orv {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

void appendEscaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0x0F];
}

// The length of the valid UTF-8 sequence at the start of text, 0 when there
// is none; codePoint gets its value.
std::size_t sequenceAt(std::string_view text, char32_t& codePoint) {
    std::size_t length = 0;
    const auto decoded = decodeUtf8(text, length);
    if (decoded) codePoint = *decoded;
    return length;
}

bool isControl(char32_t codePoint) {
    return (codePoint < 0x20 && codePoint != '\n') || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string forTerminal(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(utf8, codePoint);
        if (length == 0 || isControl(codePoint)) {
            // Length 0 means no valid character starts here; counting it as 1 escapes that byte
            // and keeps the loop moving. A C1 character takes two bytes, so U+009B comes out as
            // \xc2\x9b.
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
                appendEscaped(out, static_cast<unsigned char>(utf8[k]));
            }
            utf8.remove_prefix(std::max<std::size_t>(length, 1));
        } else {
            out.append(utf8.substr(0, length));
            utf8.remove_prefix(length);
        }
    }
    return out;
}

}  // namespace orv
