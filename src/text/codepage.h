#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252 <-> Unicode. Only 0x80..0x9F differ from Latin-1; the five
// bytes Windows-1252 leaves undefined map to the C1 controls of the same
// value, so all 256 byte values round-trip.

namespace orv {

namespace codepage {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1. The five
// undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their C1 controls.
inline constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};
inline constexpr unsigned char HighControlFirst = 0x80;

}  // namespace codepage

constexpr char32_t cp1252ToUnicode(unsigned char byte) {
    using codepage::HighControlFirst, codepage::HighControlRange;
    if (byte >= HighControlFirst && byte < HighControlFirst + HighControlRange.size())
        return HighControlRange[byte - HighControlFirst];
    return byte;
}

// The byte for a code point, or nothing when Windows-1252 cannot hold it.
[[nodiscard]] constexpr std::optional<unsigned char> unicodeToCp1252(char32_t codePoint) {
    using codepage::HighControlFirst, codepage::HighControlRange;
    if (codePoint < HighControlFirst || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == codePoint) return static_cast<unsigned char>(HighControlFirst + i);
    }
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view text);
// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot hold.
[[nodiscard]] std::optional<std::string> utf8ToCp1252(std::string_view text);

}  // namespace orv
