/*
 * Makes arbitrary bytes printable on a terminal. forTerminal asks sequenceAt for the valid UTF-8
 * sequence at the front of the remaining text and either copies it whole or writes its bytes as
 * \xNN. A length of 0 means no valid sequence; one byte is consumed then, so the loop advances and
 * tries again at the next byte.
 */
#include "text/terminal_text.h"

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
    // Reads the first byte unchecked, so text must not be empty; the loop in forTerminal sees to
    // that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Rejects overlong forms: C0 80 decodes to 0, below the least value 0x80 for two bytes.
    return codePoint < least || codePoint > 0x10FFFF || surrogate ? 0 : length;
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
            // Escapes a control character byte by byte: U+0085 becomes \xc2\x85.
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
