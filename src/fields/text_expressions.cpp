/*
 * Finds and evaluates the "#Summe" and "#Add" expressions in a text and replaces spans of it. The
 * evaluators only report positions and results; the caller decides whether to put the result into
 * the text with replaceSpan. Position 0 means not found throughout, and an expression whose ")" is
 * missing is reported as not closed.
 */
#include "fields/text_expressions.h"

#include <algorithm>

#include "fields/decimal_rounding.h"
#include "form/form_model.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

constexpr std::string_view SumMarker = "#Summe";
constexpr std::string_view AddMarker = "#Add";

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

// The '\0' for position 0 lets a scan begin before the first character without a special case.
char charAt(std::string_view text, int position) {
    return position >= 1 && position <= lengthOf(text) ? text[static_cast<std::size_t>(position - 1)] : '\0';
}

// The position is 1-based, so used as a 0-based offset it already points just behind that
// character. Positions outside the text are clamped: 0 reads the whole text, one past the end an
// empty rest.
double numberAfter(std::string_view text, int position) {
    const int from = std::clamp(position, 0, lengthOf(text));
    return parseNumber(text.substr(static_cast<std::size_t>(from)));
}

// In "a#Zeitb" the span 2 to 6 leaves "a" on the left and 7 - 6 = 1 character, "b", on the right.
std::string replaceSpan(std::string_view text, int first, int last, std::string_view value) {
    std::string result = leftText(text, first - 1);
    result += value;
    result += rightText(text, lengthOf(text) - last);
    return result;
}

bool replaceFirst(std::string& text, std::string_view marker, std::string_view value) {
    const int position = findText(text, marker);
    if (position == 0) return false;
    text = replaceSpan(text, position, position + lengthOf(marker) - 1, value);
    return true;
}

SumExpression evaluateSum(std::string_view text, double startValue, const std::function<double(int slot)>& slotValue) {
    SumExpression expression;
    expression.start = findText(text, SumMarker);
    if (expression.start == 0) return expression;
    // Without a "(" the scan starts at the first character of the text.
    int q = findText(text, "(", expression.start + lengthOf(SumMarker) - 1);
    double sign = 1;
    double sum = startValue;
    // Stops at the first ")" or at the last character. Digits are passed over one by one, as their
    // number was already read at the letter before them.
    while (charAt(text, q) != ')' && lengthOf(text) > q) {
        ++q;
        switch (charAt(text, q)) {
            // A sign holds until the next one: "Z5-Z2Z1" gives 5 - 2 - 1 = 2.
            case '+': sign = 1; break;
            case '-': sign = -1; break;
            case 'D': {
                const int slot = truncateToInt(numberAfter(text, q));
                // Slot numbers outside the form add nothing; the check keeps them from reaching
                // slotValue.
                if (slot >= 1 && slot <= FieldSlotCount) sum += sign * slotValue(slot);
                break;
            }
            case 'Z': sum += sign * numberAfter(text, q); break;
            // The percentage is of the sum at this point, so order matters: "Z200-P10" gives 200 -
            // 20 = 180, while "P10" placed first adds 10 percent of the start value.
            case 'P': sum += sign * (sum / 100 * numberAfter(text, q)); break;
            default: break;
        }
    }
    expression.closed = charAt(text, q) == ')';
    expression.sum = expression.closed ? roundToHundredths(sum) : sum;
    // A ")" standing before the marker closes it too; then the marker alone
    // gives way to the sum.
    expression.end = std::max(q, expression.start + lengthOf(SumMarker) - 1);
    return expression;
}

AddExpression evaluateAdd(std::string_view text) {
    AddExpression expression;
    const int marker = findText(text, AddMarker);
    if (marker == 0) return expression;
    int q = findText(text, "(", marker + lengthOf(AddMarker) - 1);
    // The start is still 0 here, so callers treat a marker without "(" as no expression.
    if (q == 0) return expression;
    expression.start = marker;
    expression.sum = numberAfter(text, q);
    while (charAt(text, q) != ')' && lengthOf(text) > q) {
        ++q;
        if (charAt(text, q) == ',') {
            expression.increment = numberAfter(text, q);
            // The sum is already the next counter value, and unlike that of evaluateSum it is not
            // rounded.
            expression.sum += expression.increment;
        }
    }
    expression.closed = charAt(text, q) == ')';
    expression.end = q;
    return expression;
}

// Writing the sum back as the new start moves the counter on: "#Add (5,1)" evaluates to 6 and
// becomes "#Add (6,1)", which evaluates to 7.
std::optional<std::string> withAddCounter(std::string_view source, double sum, double increment) {
    const AddExpression expression = evaluateAdd(source);
    if (expression.start == 0 || !expression.closed) return std::nullopt;
    return replaceSpan(source, expression.start, expression.end,
                       "#Add (" + formatNumber(sum) + "," + formatNumber(increment) + ")");
}

}  // namespace orv
