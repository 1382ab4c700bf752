/*
 * Runs one table of byte sequences through two UTF-8 decoders, one fed byte by byte and one that
 * reads from a position in a text, and then checks the encoder by decoding its output. Broken
 * marks bytes that form no character; it lies above U+10FFFF, so it cannot be mistaken for one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/utf8.h"

namespace orv {
namespace {

// A character, or one unit of bytes that is no character.
constexpr char32_t Broken = 0xFFFFFFFF;

// What the decoder makes of the text, fed byte by byte.
std::vector<char32_t> decodedByteByByte(std::string_view text) {
    std::vector<char32_t> out;
    Utf8Decoder decoder;
    for (const char c : text) {
        const Utf8Step step = decoder.add(static_cast<unsigned char>(c));
        // Bytes given up because of this one come before what it yields itself: in E2 82 41 the
        // last byte reports two broken bytes and then the character A.
        out.insert(out.end(), step.brokenBytes, Broken);
        if (step.kind == Utf8Step::Kind::Character) out.push_back(step.character);
        if (step.kind == Utf8Step::Kind::Malformed) out.push_back(Broken);
    }
    // A text may end inside a character; finish() counts the bytes still waiting, two for "a" E2
    // 82.
    out.insert(out.end(), decoder.finish(), Broken);
    return out;
}

// The characters of a whole text, nothing when it is no valid UTF-8.
std::optional<std::vector<char32_t>> decodedWhole(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t before = position;
        const auto character = decodeUtf8(text, position);
        if (!character) {
            // A failed call must leave the position where it was; a successful one moves it on, or
            // this loop would never end.
            EXPECT_EQ(position, before);
            return std::nullopt;
        }
        out.push_back(*character);
    }
    return out;
}

TEST(Utf8, ShortestFormsOnlyAndWhatBreaksOff) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> decoded;
    };
    // A sequence that is complete but forbidden counts as one broken unit, E0 80 AF for example,
    // while one that is cut off counts each byte. In C3 C3 A4 the second C3 ends the first and
    // starts the ä itself.
    const Case cases[] = {
        {"ASCII and NUL", std::string("A\0z", 3), {U'A', 0, U'z'}},
        {"two, three and four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE4, 0x20AC, 0x1F600}},
        {"the last character", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        {"overlong two bytes: C0 leads nothing", "\xC0\xAE", {Broken, Broken}},
        {"overlong three bytes", "\xE0\x80\xAF", {Broken}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {Broken}},
        {"a surrogate", "\xED\xA0\x80", {Broken}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {Broken}},
        {"no lead byte", "\xF5\x80\xFF", {Broken, Broken, Broken}},
        {"cut by the end", "a\xE2\x82", {U'a', Broken, Broken}},
        {"cut by the next character",
         "\xE2\x82"
         "A\xC3\xC3\xA4",
         {Broken, Broken, U'A', Broken, 0xE4}},
        {"a Windows-1252 umlaut", "M\xFCller", {U'M', Broken, U'l', U'l', U'e', U'r'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodedByteByByte(c.bytes), c.decoded);
        // One broken unit anywhere makes the whole text invalid for the other decoder.
        const bool valid = std::find(c.decoded.begin(), c.decoded.end(), Broken) == c.decoded.end();
        if (valid) {
            EXPECT_EQ(decodedWhole(c.bytes), c.decoded);
        } else {
            EXPECT_FALSE(decodedWhole(c.bytes));
        }
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    // The values stand on both sides of each change in length: 7F takes one byte and 80 two, 7FF
    // two and 800 three, FFFF three and 10000 four.
    for (const char32_t character : {0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string bytes;
        appendUtf8(bytes, character);
        EXPECT_EQ(decodedWhole(bytes), std::vector<char32_t>{character}) << std::hex << unsigned{character};
    }
}

}  // namespace
}  // namespace orv
