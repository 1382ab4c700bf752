#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The marker texts of printed fields, taken apart character by character.
// Positions are 1-based like those of the text primitives.

namespace orv {

// The character at a position; '\0' outside the text.
char charAt(std::string_view text, int position);
// The number read from the text after a position.
double numberAfter(std::string_view text, int position);
// The text with the characters first to last, both included, replaced.
std::string replaceSpan(std::string_view text, int first, int last, std::string_view value);
// Replaces the first occurrence of the marker; false when there is none.
bool replaceFirst(std::string& text, std::string_view marker, std::string_view value);

// "#Summe(" items ")": "+" and "-" set the sign, D n adds the value of slot
// n, Z n adds n, P n adds n percent of the sum so far.
struct SumExpression {
    int start = 0;  // position of "#Summe"; 0 when the text holds none
    int end = 0;    // last position to replace when closed
    bool closed = false;
    double sum = 0;  // rounded to hundredths when closed
};
SumExpression evaluateSum(std::string_view text, double startValue, const std::function<double(int slot)>& slotValue);

// "#Add (" start "," increment ")": the start plus every increment.
struct AddExpression {
    int start = 0;  // position of "#Add"; 0 when there is none or no "(" follows
    int end = 0;    // position of the ")" when closed
    bool closed = false;
    double sum = 0;
    double increment = 0;  // the last one; 0 without a comma
};
AddExpression evaluateAdd(std::string_view text);
// The source with its first closed "#Add" expression set to the counter;
// nothing when it holds none.
[[nodiscard]] std::optional<std::string> withAddCounter(std::string_view source, double sum, double increment);

}  // namespace orv
