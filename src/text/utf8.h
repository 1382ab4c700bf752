#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The program's one UTF-8 decoder, for whole texts and for texts that come
// in pieces. Valid are the shortest forms of U+0000..U+10FFFF without the
// surrogates; anything else is no character.

namespace orv {

// What one byte makes of the UTF-8 text read so far.
struct Utf8Step {
    enum class Kind {
        Pending,    // a sequence waits for more bytes
        Character,  // the byte completes `character`
        Malformed,  // the byte, or the sequence it completes, is no character
    };
    // Bytes of a sequence that the byte broke off, each of them no
    // character; the byte itself is then read afresh and makes `kind`.
    std::size_t brokenBytes = 0;
    Kind kind = Kind::Pending;
    char32_t character = 0;
};

// Decodes UTF-8 byte by byte, so that a sequence may be cut between the
// pieces of a text.
class Utf8Decoder {
public:
    constexpr Utf8Step add(unsigned char byte) {
        Utf8Step step;
        if (due_ > 0) {
            if ((byte & 0xC0) == 0x80) {
                character_ = (character_ << 6) | (byte & 0x3F);
                ++taken_;
                if (--due_ > 0) return step;
                step.kind = valid() ? Utf8Step::Kind::Character : Utf8Step::Kind::Malformed;
                step.character = character_;
                return step;
            }
            step.brokenBytes = finish();
        }
        if (byte < 0x80) {
            step.kind = Utf8Step::Kind::Character;
            step.character = byte;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            begin(1, byte & 0x1F, 0x80);
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            begin(2, byte & 0x0F, 0x800);
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            begin(3, byte & 0x07, 0x10000);
        } else {
            step.kind = Utf8Step::Kind::Malformed;
        }
        return step;
    }

    // A sequence waits for more bytes.
    constexpr bool pending() const { return due_ > 0; }

    // The bytes of a sequence the text ends inside, each of them no
    // character; the decoder starts afresh.
    constexpr std::size_t finish() {
        const std::size_t broken = due_ > 0 ? taken_ : 0;
        due_ = 0;
        taken_ = 0;
        return broken;
    }

private:
    constexpr void begin(int continuationBytes, char32_t leadBits, char32_t least) {
        due_ = continuationBytes;
        taken_ = 1;
        character_ = leadBits;
        least_ = least;
    }
    // Neither overlong, nor a surrogate, nor beyond U+10FFFF.
    constexpr bool valid() const {
        return character_ >= least_ && character_ <= 0x10FFFF && (character_ < 0xD800 || character_ > 0xDFFF);
    }

    int due_ = 0;
    std::size_t taken_ = 0;
    char32_t character_ = 0;
    char32_t least_ = 0;
};

// The character whose sequence starts at position, which then moves past
// it; nothing, position unmoved, when no valid character starts there.
template <typename Char>
[[nodiscard]] constexpr std::optional<char32_t> decodeUtf8(std::basic_string_view<Char> text, std::size_t& position) {
    Utf8Decoder decoder;
    for (std::size_t at = position; at < text.size(); ++at) {
        const Utf8Step step = decoder.add(static_cast<unsigned char>(text[at]));
        if (step.brokenBytes > 0 || step.kind == Utf8Step::Kind::Malformed) return std::nullopt;
        if (step.kind == Utf8Step::Kind::Character) {
            position = at + 1;
            return step.character;
        }
    }
    return std::nullopt;
}

// Appends the UTF-8 sequence of a character.
void appendUtf8(std::string& out, char32_t character);

}  // namespace orv
