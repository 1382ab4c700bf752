#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/codepage.h"
#include "text/utf8.h"

// The program's own texts are written in the sources as UTF-8 and held as
// Windows-1252 bytes. A literal is converted by the compiler:
// u8"Löschen"_cp1252 is "L\xF6schen", and a text that Windows-1252 cannot
// hold does not compile. cp1252() converts a UTF-8 text known only at run time.

namespace orv {

template <std::size_t Size>
struct Cp1252Literal {
    char bytes[Size] = {};

    // Not constexpr on purpose: reaching it stops the compilation.
    static void notWindows1252() {}

    consteval Cp1252Literal(const char8_t (&utf8)[Size]) {
        const std::u8string_view text(utf8, Size - 1);
        std::size_t length = 0;
        for (std::size_t position = 0; position < text.size();) {
            const auto codePoint = decodeUtf8(text, position);
            const auto byte = codePoint ? unicodeToCp1252(*codePoint) : std::nullopt;
            if (!byte) notWindows1252();
            bytes[length++] = static_cast<char>(*byte);
        }
    }
};

template <Cp1252Literal Text>
consteval const char* operator""_cp1252() {
    return Text.bytes;
}

// Every program text is representable, so a failure is a programming error.
std::string cp1252(std::u8string_view text);

}  // namespace orv
