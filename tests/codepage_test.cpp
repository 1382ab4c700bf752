/*
 * Checks the conversion between Windows-1252 bytes and Unicode, both for single characters and for
 * whole UTF-8 strings. Five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
 * 0x9D) map to the control code points of the same number, so every byte has a counterpart and can
 * be converted back. The way from Unicode can fail, and then the result is empty instead of
 * holding a substitute character.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/codepage.h"

namespace orv {
namespace {

std::string_view bytes(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

TEST(Codepage, HighRangeAndUndefinedBytes) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        {0x00, 0x0000}, {0x41, U'A'}, {0x7F, 0x007F}, {0x80, U'€'},   {0x8A, U'Š'},   {0x9F, U'Ÿ'},   {0x96, U'–'},
        {0x84, U'„'},   {0x93, U'“'}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0xA0, 0x00A0}, {0xC4, U'Ä'}, {0xDF, U'ß'},   {0xE4, U'ä'},   {0xFF, U'ÿ'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.codePoint) << int{c.byte};
        EXPECT_EQ(unicodeToCp1252(c.codePoint), c.byte) << int{c.byte};
    }
}

TEST(Codepage, AllBytesRoundTrip) {
    std::string all;
    std::set<char32_t> codePoints;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        codePoints.insert(cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    // 256 different code points mean that no two bytes share one, which the way back depends on.
    EXPECT_EQ(codePoints.size(), 256u);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Codepage, RefusesCodePointsOutsideTheCodePage) {
    // U+0080 and U+009F are refused because bytes 0x80 and 0x9F stand for € and Ÿ; U+20AD is the
    // code point right after €.
    for (const char32_t codePoint : {0x0080u, 0x009Fu, 0x0100u, 0x20ADu, 0xFFFDu, 0x1F600u})
        EXPECT_FALSE(unicodeToCp1252(codePoint)) << std::hex << static_cast<unsigned>(codePoint);
}

TEST(Codepage, ConvertsGermanText) {
    EXPECT_EQ(cp1252ToUtf8("L\xF6schen \xC4\xD6\xDC\xE4\xFC\xDF \x80"), bytes(u8"Löschen ÄÖÜäüß €"));
    EXPECT_EQ(utf8ToCp1252(bytes(u8"Löschen ÄÖÜäüß €")), "L\xF6schen \xC4\xD6\xDC\xE4\xFC\xDF \x80");
    EXPECT_EQ(utf8ToCp1252(""), "");
}

TEST(Codepage, RefusesInvalidOrUnholdableUtf8) {
    const char* refused[] = {
        "\xC4\x80",          // U+0100
        "\xC2\x80",          // U+0080, not one of the five kept controls
        "\xF0\x9F\x98\x80",  // U+1F600
        "a\xC3",             // truncated
        "\x80",              // stray continuation byte
        "\xC3\x28",          // missing continuation byte
        "\xC0\xAE",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
        "ok \xE4",  // Windows-1252 bytes are no UTF-8
    };
    // One bad sequence refuses the whole text, even after good characters as in the truncated
    // case.
    for (const char* text : refused) EXPECT_FALSE(utf8ToCp1252(text)) << testing::PrintToString(std::string(text));
}

}  // namespace
}  // namespace orv
