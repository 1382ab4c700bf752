/*
 * Converts whole texts between Windows-1252 and UTF-8, one character at a time through its code
 * point, using the mappings of the header.
 */
#include "text/codepage.h"

namespace orv {

namespace {

// Code points below 0x80 take one byte, those below 0x800 two: 0xF6 becomes C3 B6. The euro sign,
// U+20AC, takes three: E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    const auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        // Windows-1252 holds nothing beyond the Basic Multilingual Plane.
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        // decodeUtf8 advances position only on success, so a failure must leave the loop at once.
        const auto codePoint = codepage::decodeUtf8(text, position);
        if (!codePoint) return std::nullopt;
        const auto byte = unicodeToCp1252(*codePoint);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace orv
