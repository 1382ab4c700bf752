/*
 * Turns the size of the value into 15 decimal digits, rounds on those digits and puts the sign
 * back at the end. Zero, infinities and NaN come back as they are.
 */
#include "fields/decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace orv {

namespace {

constexpr int SignificantDigits = 15;
constexpr int KeptDecimals = 2;

}  // namespace

double roundToHundredths(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    // "d.dddddddddddddde+xx": the first digit weighs 10^exponent.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                       SignificantDigits - 1);
    char digits[SignificantDigits];
    digits[0] = buffer[0];
    for (int i = 1; i < SignificantDigits; ++i) digits[i] = buffer[i + 1];
    int exponent = 0;
    const char* exponentText = buffer + SignificantDigits + 2;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);

    // Digits weighing at least one hundredth.
    const int kept = exponent + KeptDecimals + 1;
    // From 10^12 on, the 15 digits end at or before the hundredths, so none is left to drop. A
    // size below 0.001 has a negative count and becomes 0.
    if (kept >= SignificantDigits) return value;
    if (kept < 0) return 0.0;
    std::int64_t hundredths = 0;
    for (int i = 0; i < kept; ++i) hundredths = hundredths * 10 + (digits[i] - '0');
    const char firstDropped = digits[kept];
    bool restAboveZero = false;
    for (int i = kept + 1; i < SignificantDigits; ++i) restAboveZero = restAboveZero || digits[i] != '0';
    // 2.675 keeps 267 and drops a 5 with nothing after it; 267 is odd, so it becomes 2.68. 2.665
    // keeps the even 266 and stays 2.66.
    const bool up = firstDropped > '5' || (firstDropped == '5' && (restAboveZero || hundredths % 2 == 1));
    if (up) ++hundredths;
    const double rounded = static_cast<double>(hundredths) / 100.0;
    return value < 0 ? -rounded : rounded;
}

}  // namespace orv
