#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one number-to-text and the one text-to-number conversion of the
// program, and the integer cuts used for coordinates, counts and indices.

namespace orv {

// 15 significant digits, half-up at the 16th; plain form for exponents
// -5..12, scientific "d.dddE+eee" otherwise.
std::string formatNumber(double value);

// Reads a number from the start of a text; never fails, 0 when none.
double parseNumber(std::string_view text);

// Drops the fraction toward zero (2.9 -> 2, -2.9 -> -2).
std::int32_t truncateToInt(double value);

// The largest whole number not above the value (-2.5 -> -3).
double floorNumber(double value);

}  // namespace orv
