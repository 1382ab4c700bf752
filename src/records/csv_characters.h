#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/codepage.h"
#include "text/utf8.h"

// The characters of a CSV text in Windows-1252, as the program holds them,
// from its bytes in the file's encoding. A character Windows-1252 lacks,
// and bytes that make no character, each become one foreign character.

namespace orv {

enum class CsvEncoding { Utf8, Utf8WithByteOrderMark, Windows1252, Utf16LittleEndian, Utf16BigEndian };

// The encoding a byte-order mark at the start of a text names.
struct CsvByteOrderMark {
    CsvEncoding encoding;
    std::size_t length;
};
[[nodiscard]] std::optional<CsvByteOrderMark> byteOrderMarkAt(std::string_view textStart);

inline constexpr char ForeignCharacter = '?';

class CsvCharacters {
public:
    explicit CsvCharacters(CsvEncoding encoding)
        : encoding_(encoding),
          wide_(encoding == CsvEncoding::Utf16LittleEndian || encoding == CsvEncoding::Utf16BigEndian) {}

    // take(character, foreign) for each character the byte completes.
    template <typename Take>
    void add(char byte, Take&& take);
    // take for the bytes of a character the text ends inside.
    template <typename Take>
    void finish(Take&& take);

private:
    template <typename Take>
    static void takeUnicode(char32_t character, Take& take);
    template <typename Take>
    void addUtf16Unit(char16_t unit, Take& take);

    CsvEncoding encoding_;
    // UTF-16, where no byte is a character of its own.
    bool wide_;
    Utf8Decoder utf8_;
    // UTF-16: the first byte of a code unit, and a high surrogate waiting
    // for the low one that completes it.
    std::optional<unsigned char> unitStart_;
    std::optional<char16_t> highSurrogate_;
};

template <typename Take>
void CsvCharacters::takeUnicode(char32_t character, Take& take) {
    if (const auto byte = unicodeToCp1252(character)) {
        take(static_cast<char>(*byte), false);
    } else {
        take(ForeignCharacter, true);
    }
}

template <typename Take>
void CsvCharacters::addUtf16Unit(char16_t unit, Take& take) {
    constexpr char16_t HighFirst = 0xD800, LowFirst = 0xDC00, LowLast = 0xDFFF;
    const bool low = unit >= LowFirst && unit <= LowLast;
    if (highSurrogate_) {
        const char16_t high = *highSurrogate_;
        highSurrogate_.reset();
        if (low) {
            takeUnicode(0x10000 + ((char32_t{high} - HighFirst) << 10) + (unit - LowFirst), take);
            return;
        }
        take(ForeignCharacter, true);
    }
    if (unit >= HighFirst && unit < LowFirst) {
        highSurrogate_ = unit;
    } else if (low) {
        take(ForeignCharacter, true);
    } else {
        takeUnicode(unit, take);
    }
}

template <typename Take>
void CsvCharacters::add(char c, Take&& take) {
    const auto byte = static_cast<unsigned char>(c);
    // Most of a text is ASCII, which the byte encodings hold as it is.
    if (byte < 0x80 && !wide_ && !utf8_.pending()) {
        take(c, false);
        return;
    }
    switch (encoding_) {
        case CsvEncoding::Windows1252: take(c, false); return;
        case CsvEncoding::Utf8:
        case CsvEncoding::Utf8WithByteOrderMark: {
            const Utf8Step step = utf8_.add(byte);
            for (std::size_t k = 0; k < step.brokenBytes; ++k) take(ForeignCharacter, true);
            if (step.kind == Utf8Step::Kind::Character) takeUnicode(step.character, take);
            if (step.kind == Utf8Step::Kind::Malformed) take(ForeignCharacter, true);
            return;
        }
        case CsvEncoding::Utf16LittleEndian:
        case CsvEncoding::Utf16BigEndian: {
            if (!unitStart_) {
                unitStart_ = byte;
                return;
            }
            const unsigned char first = *unitStart_;
            unitStart_.reset();
            const bool little = encoding_ == CsvEncoding::Utf16LittleEndian;
            addUtf16Unit(static_cast<char16_t>(little ? (byte << 8) | first : (first << 8) | byte), take);
            return;
        }
    }
}

template <typename Take>
void CsvCharacters::finish(Take&& take) {
    for (std::size_t k = utf8_.finish(); k > 0; --k) take(ForeignCharacter, true);
    if (highSurrogate_) take(ForeignCharacter, true);
    if (unitStart_) take(ForeignCharacter, true);
    highSurrogate_.reset();
    unitStart_.reset();
}

}  // namespace orv
