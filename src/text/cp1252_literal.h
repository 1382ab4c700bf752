#pragma once

#include <string>
#include <string_view>

namespace orv {

// The program's own texts are written in the sources as UTF-8 (u8"Löschen")
// and held as Windows-1252 bytes; this turns one into the other. Every such
// text is representable, so a failure is a programming error.
std::string cp1252(std::u8string_view text);

}  // namespace orv
