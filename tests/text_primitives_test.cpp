/*
 * Tables of inputs and expected results pin down the edge cases of the text functions. Positions
 * count from 1, 0 stands for not found, and starts or counts out of range are clamped instead of
 * failing. Each test walks its table and adds the row's inputs to the failure message.
 */
#include <gtest/gtest.h>

#include "text/text_primitives.h"

namespace orv {
namespace {

TEST(FindText, FirstOccurrenceAtOrAfterStart) {
    struct Case {
        const char* haystack;
        const char* needle;
        int start;
        int position;
    };
    // A match at the start itself counts, so starts 1 and 2 both find "bc" at 2, while 3 finds the
    // next one at 5. An empty needle is still found one past the last character: in "abc" 4 gives
    // 4, but 5 gives 0.
    const Case cases[] = {
        {"Hallo Welt", "Welt", 1, 7},
        {"abcabc", "bc", 1, 2},
        {"abcabc", "bc", 2, 2},
        {"abcabc", "bc", 3, 5},
        {"abcabc", "bc", 6, 0},
        {"abcabc", "bc", 7, 0},
        {"abcabc", "bc", 1000, 0},
        {"abcabc", "bc", 0, 2},  // a start below 1 counts as 1
        {"abcabc", "bc", -5, 2},
        {"Abc", "a", 1, 0},  // case counts
        {"ab", "abc", 1, 0},
        {"", "a", 1, 0},
        {"M\xFCller", "\xFC", 1, 2},
        {"abc", "", 1, 1},  // an empty needle is found at the start
        {"abc", "", 4, 4},
        {"abc", "", 5, 0},
        {"", "", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findText(c.haystack, c.needle, c.start), c.position)
            << '"' << c.haystack << "\" \"" << c.needle << "\" from " << c.start;
    }
    EXPECT_EQ(findText("x;y;z", ";"), 2);
}

TEST(LeftRightText, CountsClampedToText) {
    struct Case {
        int count;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {-1, "", ""}, {0, "", ""}, {1, "H", "o"}, {3, "Hal", "llo"}, {5, "Hallo", "Hallo"}, {99, "Hallo", "Hallo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leftText("Hallo", c.count), c.left) << c.count;
        EXPECT_EQ(rightText("Hallo", c.count), c.right) << c.count;
    }
    EXPECT_EQ(leftText("", 3), "");
    EXPECT_EQ(rightText("", 3), "");
}

TEST(MidText, CharactersFromStart) {
    struct Case {
        int start;
        int count;
        const char* part;
    };
    // Clamping the start does not use up the count: start 0 with count 2 gives "Ha", not "H". A
    // count past the end is cut, so 4 and 10 give "lo".
    const Case cases[] = {
        {1, 3, "Hal"}, {2, 3, "all"}, {4, 10, "lo"}, {5, 1, "o"},
        {6, 1, ""},    {100, 1, ""},  {0, 2, "Ha"},  {-3, 2, "Ha"},  // a start below 1 counts as 1
        {2, 0, ""},    {2, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(midText("Hallo", c.start, c.count), c.part) << c.start << ',' << c.count;
}

TEST(TextGreater, ByUnsignedBytesThenLength) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    // "Müller" beats "Muster" at the second byte, 0xFC against 0x75; compared as signed chars,
    // 0xFC would be negative and lose.
    const Case cases[] = {
        {"b", "a", true},     {"a", "b", false},      {"ab", "a", true},
        {"a", "ab", false},   {"abc", "abc", false},  {"a", "", true},  // how the program tests for a non-empty text
        {"", "", false},      {"", "a", false},       {"a", "Z", true},
        {"\xE4", "z", true},  // ä above every ASCII byte
        {"z", "\xE4", false}, {"\xFC", "\xE4", true}, {"M\xFCller", "Muster", true},
    };
    for (const Case& c : cases) EXPECT_EQ(textGreater(c.a, c.b), c.greater) << '"' << c.a << "\" > \"" << c.b << '"';
}

}  // namespace
}  // namespace orv
