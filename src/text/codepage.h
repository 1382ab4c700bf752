#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 <-> Unicode. Only 0x80..0x9F differ from Latin-1; the five
// bytes Windows-1252 leaves undefined map to the C1 controls of the same
// value, so all 256 byte values round-trip.

namespace orv {

char32_t cp1252ToUnicode(unsigned char byte);
// The byte for a code point, or nothing when Windows-1252 cannot hold it.
[[nodiscard]] std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view text);
// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot hold.
[[nodiscard]] std::optional<std::string> utf8ToCp1252(std::string_view text);

}  // namespace orv
