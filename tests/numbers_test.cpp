/*
 * Fixes the text form of numbers in both directions, plus the whole-number, date and time helpers.
 * Formatting keeps at most 15 significant digits and changes to an exponent form for very large
 * and very small values; parsing takes the number at the start of a text and gives 0 where there
 * is none or where it leaves the double range. Tables of cases feed two parameterized tests, while
 * single tests cover long built texts, the sign of zero and the round trip.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "text/date_time_text.h"
#include "text/numbers.h"

namespace orv {
namespace {

struct FormatCase {
    double value;
    const char* text;
    // Named by the value, in its shortest exact form: two values that write
    // the same text (0 and -0) still make two names.
    friend void PrintTo(const FormatCase& c, std::ostream* os) {
        // The shortest form of a double needs at most 24 characters, as in
        // -1.7976931348623157e+308, so 32 always suffice. to_chars adds no terminating NUL, hence
        // the write by length.
        std::array<char, 32> digits{};
        const std::to_chars_result end = std::to_chars(digits.data(), digits.data() + digits.size(), c.value);
        os->write(digits.data(), end.ptr - digits.data());
    }
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesNumberText) {
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

// Plain form reaches from 1e-6 to just below 1e12, judged on the rounded value: the double nearest
// 1e-6 lies slightly under it, yet is written 0.000001. 0.1 + 0.2 is 0.30000000000000004; its 15
// digits are a 3 and zeros, and the trailing zeros are dropped.
INSTANTIATE_TEST_SUITE_P(PlainForm, FormatNumberTest,
                         testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{140.0, "140"},
                                         FormatCase{2.5, "2.5"}, FormatCase{0.05, "0.05"}, FormatCase{-0.5, "-0.5"},
                                         FormatCase{-1.0, "-1"}, FormatCase{100.0, "100"}, FormatCase{0.1 + 0.2, "0.3"},
                                         FormatCase{1.0 / 3.0, "0.333333333333333"},
                                         FormatCase{2.0 / 3.0, "0.666666666666667"}, FormatCase{1e-5, "0.00001"},
                                         FormatCase{1e-6, "0.000001"}, FormatCase{-1.25e-6, "-0.00000125"},
                                         FormatCase{999999999999.0, "999999999999"},
                                         FormatCase{123456789012.5, "123456789012.5"}));

// The mantissa keeps at least one digit after the point, the exponent a sign and three digits. Of
// 123456789012345678 the 15 digits kept end in 345, and the 6 that follows rounds them up to 346.
INSTANTIATE_TEST_SUITE_P(
    ScientificForm, FormatNumberTest,
    testing::Values(FormatCase{1e-7, "1.0E-007"}, FormatCase{1.25e-7, "1.25E-007"}, FormatCase{1e12, "1.0E+012"},
                    FormatCase{-1e12, "-1.0E+012"}, FormatCase{1.5e15, "1.5E+015"}, FormatCase{1e100, "1.0E+100"},
                    FormatCase{123456789012345678.0, "1.23456789012346E+017"},
                    FormatCase{std::numeric_limits<double>::max(), "1.79769313486232E+308"},
                    FormatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"}));

// Half-up at the 16th digit of the exact expansion, carrying through 9s.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatNumberTest,
                         testing::Values(FormatCase{1.000000000000005,
                                                    "1.00000000000001"},             // exactly ...0051: 16th digit 5
                                         FormatCase{1.2399999999999995, "1.24"},     // carry through a run of 9s
                                         FormatCase{std::nextafter(1.0, 0.0), "1"},  // all 15 digits 9: e grows to 1
                                         FormatCase{99999999999.99995, "100000000000"},  // carry grows e, still plain
                                         FormatCase{999999999999999.5, "1.0E+015"},  // carry grows e into scientific
                                         FormatCase{123456789012345.6, "1.23456789012346E+014"},
                                         // Exact digits ...4999 and ...4969: a 17-digit rendering would end in 5
                                         // and round up wrongly.
                                         FormatCase{1.000000000000695, "1.00000000000069"},
                                         FormatCase{0.1234567890123455, "0.123456789012345"}));

TEST(FormatNumber, NonFiniteValuesAreWrittenAsZero) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

// Numbers written to a file read back to a value that is written the same.
TEST(FormatNumber, WrittenTextReadsBackToTheSameText) {
    // Texts are compared, not doubles, because 15 digits do not identify every double: -2.0 / 3.0
    // is written -0.666666666666667, which reads back as a neighbouring value but is written the
    // same again.
    for (const double value : {0.1, -2.0 / 3.0, 1e-7, 1.5e15, 6.02214076e23, 123456.789, 5e-324}) {
        const std::string text = formatNumber(value);
        EXPECT_EQ(formatNumber(parseNumber(text)), text);
    }
}

struct ParseCase {
    const char* text;
    double value;
    // Quoted, control characters escaped.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.text)); }
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsNumberFromStart) {
    // The comparison is exact, so a result that is off by one bit fails.
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().value) << "text \"" << GetParam().text << "\"";
}

// Without a digit the result is 0, even after a sign or a point. Other text after the digits ends
// the number, so "1,5" is 1, as only a point starts a fraction. A sign must touch its number: "-
// 5" is 0.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseNumberTest,
                         testing::Values(ParseCase{"", 0.0}, ParseCase{"   ", 0.0}, ParseCase{"   42", 42.0},
                                         ParseCase{"\t5", 0.0},  // only blanks are skipped
                                         ParseCase{"-.5", -0.5}, ParseCase{".5", 0.5}, ParseCase{"+7", 7.0},
                                         ParseCase{"5.", 5.0}, ParseCase{"5.25", 5.25}, ParseCase{"0.1", 0.1},
                                         ParseCase{"123456789012345678", 123456789012345678.0},
                                         ParseCase{"12 mm", 12.0}, ParseCase{"1,5", 1.0}, ParseCase{"- 5", 0.0},
                                         ParseCase{"an", 0.0}, ParseCase{"+", 0.0}, ParseCase{"-", 0.0},
                                         ParseCase{".", 0.0}, ParseCase{"-.", 0.0}, ParseCase{".e5", 0.0}));

// D marks an exponent just as E does, in either case. A marker without digits is ignored along
// with its sign, so "1e+" is 1. Overflow gives 0 rather than infinity, while the subnormal
// 2.5e-320 is kept.
INSTANTIATE_TEST_SUITE_P(
    Exponent, ParseNumberTest,
    testing::Values(ParseCase{"1e3x", 1000.0}, ParseCase{"1.5e2", 150.0}, ParseCase{"1.5E+2", 150.0},
                    ParseCase{"2.5e-1", 0.25}, ParseCase{"3d2", 300.0}, ParseCase{"3D-2", 0.03}, ParseCase{".5e1", 5.0},
                    ParseCase{"1e", 1.0}, ParseCase{"1e+", 1.0}, ParseCase{"1E-x", 1.0}, ParseCase{"1ex", 1.0},
                    ParseCase{"1e0000000003", 1000.0}, ParseCase{"1e308", 1e308}, ParseCase{"2.5e-320", 2.5e-320},
                    ParseCase{"1e309", 0.0},                             // beyond the double range
                    ParseCase{"-1e309", 0.0}, ParseCase{"1e-400", 0.0},  // below the smallest double
                    ParseCase{"1e1001", 0.0},                            // exponent above 1000
                    ParseCase{"1e-1001", 0.0}));

// $ starts hexadecimal digits and % binary ones. After &, H means hexadecimal, X binary, O or Q
// octal; without such a letter the digits are hexadecimal. The first digit foreign to the base
// ends the number: %102 reads binary 10, which is 2. A sign before a prefix gives 0.
INSTANTIATE_TEST_SUITE_P(Prefixed, ParseNumberTest,
                         testing::Values(ParseCase{"$FF", 255.0}, ParseCase{"$ff", 255.0}, ParseCase{"  $10", 16.0},
                                         ParseCase{"$1G", 1.0}, ParseCase{"$", 0.0}, ParseCase{"$G", 0.0},
                                         ParseCase{"-$10", 0.0}, ParseCase{"%101", 5.0}, ParseCase{"%102", 2.0},
                                         ParseCase{"%", 0.0}, ParseCase{"&HFF", 255.0}, ParseCase{"&hff", 255.0},
                                         ParseCase{"&X101", 5.0}, ParseCase{"&x11", 3.0}, ParseCase{"&O17", 15.0},
                                         ParseCase{"&o17", 15.0}, ParseCase{"&Q17", 15.0}, ParseCase{"&q7", 7.0},
                                         ParseCase{"&O8", 0.0}, ParseCase{"&FF", 255.0}, ParseCase{"&1f", 31.0},
                                         ParseCase{"&", 0.0}, ParseCase{"&H", 0.0}, ParseCase{"&Z", 0.0},
                                         ParseCase{"12&H5", 12.0}));

// 32 bits read as a signed value; the digit that would need a 33rd bit ends
// the number.
INSTANTIATE_TEST_SUITE_P(ThirtyTwoBits, ParseNumberTest,
                         testing::Values(ParseCase{"$7FFFFFFF", 2147483647.0}, ParseCase{"$80000000", -2147483648.0},
                                         ParseCase{"$FFFFFFFF", -1.0},
                                         ParseCase{"$123456789", 305419896.0},  // $12345678
                                         ParseCase{"$0000000000FF", 255.0},
                                         ParseCase{"%111111111111111111111111111111111", -1.0},  // 33 ones
                                         ParseCase{"&O37777777777", -1.0},
                                         ParseCase{"&O40000000000", 536870912.0}));  // &O4000000000

TEST(ParseNumber, ExponentLimitAppliesToTheWrittenExponent) {
    // Both would be ordinary numbers, but their written exponents exceed 1000.
    EXPECT_EQ(parseNumber("0." + std::string(1005, '0') + "1e1001"), 0.0);
    EXPECT_EQ(parseNumber("1" + std::string(1010, '0') + "e-1001"), 0.0);
    // An exponent of exactly 1000 still counts: 1010 zeros less 1000 places leave 1e10. This
    // comparison tolerates 4 units in the last place.
    EXPECT_DOUBLE_EQ(parseNumber("1" + std::string(1010, '0') + "e-1000"), 1e10);
}

// Digits too many to be taken must still count as places before the point: in 1 with 300 zeros the
// digits read pass 2^60 at 1e19, and the other 281 zeros only raise the power of ten.
TEST(ParseNumber, LongDigitRunsKeepTheirScale) {
    EXPECT_EQ(parseNumber("1" + std::string(300, '0')), 1e300);
    EXPECT_EQ(parseNumber("1" + std::string(400, '0')), 0.0);
    EXPECT_EQ(parseNumber("0." + std::string(300, '0') + "1"), 1e-301);
}

// Once the digits read reach 2^60 = 1152921504606846976, further digits are
// not taken. The cases sit on a halfway point between two doubles, where a
// dropped digit decides the rounding.
TEST(ParseNumber, DigitsBeyondTwoToTheSixtiethAreNotTaken) {
    // Guards the case itself: the two literals must be different doubles, or the next check would
    // prove nothing. The parser stops taking digits at 1152921504606847488, so the final 1 only
    // adds a place, as a 0 would, and the tie rounds down instead of up.
    ASSERT_NE(11529215046068474880.0, 11529215046068474881.0);
    EXPECT_EQ(parseNumber("11529215046068474881"), 11529215046068474880.0);
    ASSERT_NE(1152921504606847104.0, 1152921504606847104.0000001);
    EXPECT_EQ(parseNumber("1152921504606847104.0000001"), 1152921504606847104.0);
}

TEST(ParseNumber, NegativeZeroIsZero) {
    // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(parseNumber("-0")));
    EXPECT_FALSE(std::signbit(parseNumber("-0.0e5")));
}

TEST(TruncateToInt, DropsFractionTowardZero) {
    struct Case {
        double value;
        std::int32_t whole;
    };
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // Values outside 32 bits stop at the nearer limit and NaN gives 0; a plain cast of them would
    // be undefined behaviour. 2147483647.9 is above the maximum only by its fraction, so it still
    // gives the maximum.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.5, 0},
        {-0.5, 0},
        {7.0, 7},
        {2147483647.9, max},
        {-2147483648.9, min},
        {3e9, max},
        {-3e9, min},
        {1e300, max},
        {std::numeric_limits<double>::infinity(), max},
        {-std::numeric_limits<double>::infinity(), min},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(truncateToInt(c.value), c.whole) << "value " << c.value;
}

// Differs from truncateToInt for negative fractions: -2.5 becomes -3 here but would be cut to -2
// there.
TEST(FloorNumber, GoesDownToWholeNumber) {
    EXPECT_EQ(floorNumber(-2.5), -3.0);
    EXPECT_EQ(floorNumber(2.5), 2.0);
    EXPECT_EQ(floorNumber(-3.0), -3.0);
    EXPECT_EQ(floorNumber(0.999), 0.0);
}

// The arguments run day, month, year. Each part is padded to two digits and the year keeps its
// last two, so 2000 is written 00.
TEST(DateTimeText, TwoDigitParts) {
    EXPECT_EQ(dateText(5, 3, 2024), "05.03.24");
    EXPECT_EQ(dateText(31, 12, 1999), "31.12.99");
    EXPECT_EQ(dateText(1, 1, 2000), "01.01.00");
    EXPECT_EQ(timeText(9, 5, 7), "09:05:07");
    EXPECT_EQ(timeText(23, 59, 0), "23:59:00");
}

}  // namespace
}  // namespace orv
