#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace orv {

namespace {

constexpr int SignificantDigits = 15;
// Fraction digits that hold the exact decimal expansion of every double
// (at most 767 significant digits), so rounding sees the true digits.
constexpr int ExactFractionDigits = 767;
// Plain form for decimal exponents in this range (value = 0.ddd × 10^e).
constexpr int PlainExponentMin = -5;
constexpr int PlainExponentMax = 12;

// Digits taken into a parsed value while the digits so far stay below this.
constexpr std::uint64_t MantissaLimit = std::uint64_t{1} << 60;
constexpr long long ExponentLimit = 1000;

// value = 0.digits × 10^exponent, first digit not zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits exactDigits(double magnitude) {
    char buffer[ExactFractionDigits + 16];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, ExactFractionDigits);
    // "d.ddd...e+xx"
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t letter = text.find('e');
    DecimalDigits decimal;
    decimal.digits.reserve(letter);
    decimal.digits += text[0];
    decimal.digits += text.substr(2, letter - 2);
    const char* exponentStart = text.data() + letter + 1;
    if (*exponentStart == '+') ++exponentStart;
    int scientificExponent = 0;
    std::from_chars(exponentStart, result.ptr, scientificExponent);
    decimal.exponent = scientificExponent + 1;
    return decimal;
}

// Cuts to 15 digits, half-up at the 16th, and drops trailing zeros.
void roundToSignificant(DecimalDigits& decimal) {
    std::string& digits = decimal.digits;
    const bool roundUp = digits.size() > SignificantDigits && digits[SignificantDigits] >= '5';
    if (digits.size() > SignificantDigits) digits.resize(SignificantDigits);
    if (roundUp) {
        std::size_t position = digits.size();
        while (position > 0 && digits[position - 1] == '9') digits[--position] = '0';
        if (position == 0) {
            digits = "1";
            ++decimal.exponent;
        } else {
            ++digits[position - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

std::string plainForm(const DecimalDigits& decimal) {
    const std::string& digits = decimal.digits;
    if (decimal.exponent <= 0) return "0." + std::string(static_cast<std::size_t>(-decimal.exponent), '0') + digits;
    const auto wholeDigits = static_cast<std::size_t>(decimal.exponent);
    if (digits.size() <= wholeDigits) return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

std::string scientificForm(const DecimalDigits& decimal) {
    const std::string& digits = decimal.digits;
    std::string text(1, digits[0]);
    text += '.';
    text += digits.size() > 1 ? digits.substr(1) : "0";
    const int exponent = decimal.exponent - 1;
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    text += std::string(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0') + magnitude;
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The value of a digit in bases up to 16, or -1.
int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Digits are taken while the value still fits in 32 bits; the first digit
// that would overflow ends the number. The bits are read as a signed value.
std::int32_t readPrefixedInteger(std::string_view digits, int radix) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= radix) break;
        const std::uint64_t next = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        if (next > std::numeric_limits<std::uint32_t>::max()) break;
        value = next;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// "&H", "&X", "&O", "&Q" in either case; "&" before anything else is hexadecimal.
std::int32_t readAmpersandInteger(std::string_view afterAmpersand) {
    if (!afterAmpersand.empty()) {
        const std::string_view digits = afterAmpersand.substr(1);
        switch (afterAmpersand[0]) {
            case 'H':
            case 'h': return readPrefixedInteger(digits, 16);
            case 'X':
            case 'x': return readPrefixedInteger(digits, 2);
            case 'O':
            case 'o':
            case 'Q':
            case 'q': return readPrefixedInteger(digits, 8);
            default: break;
        }
    }
    return readPrefixedInteger(afterAmpersand, 16);
}

double readDecimal(std::string_view text) {
    std::size_t position = 0;
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };

    bool negative = false;
    if (at(position) == '+' || at(position) == '-') negative = text[position++] == '-';

    std::uint64_t mantissa = 0;
    long long scale = 0;  // value = mantissa × 10^scale
    bool anyDigit = false;
    const auto takeDigit = [&](char c, bool fraction) {
        if (mantissa < MantissaLimit) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction) --scale;
        } else if (!fraction) {
            ++scale;
        }
    };
    for (; isDigit(at(position)); ++position, anyDigit = true) takeDigit(text[position], false);
    if (at(position) == '.' && (anyDigit || isDigit(at(position + 1)))) {
        for (++position; isDigit(at(position)); ++position, anyDigit = true) takeDigit(text[position], true);
    }
    if (!anyDigit) return 0.0;

    if (isExponentLetter(at(position))) {
        std::size_t index = position + 1;
        const bool exponentNegative = at(index) == '-';
        if (at(index) == '+' || at(index) == '-') ++index;
        if (isDigit(at(index))) {
            long long exponent = 0;
            for (; isDigit(at(index)); ++index) {
                if (exponent <= ExponentLimit) exponent = exponent * 10 + (text[index] - '0');
            }
            if (exponent > ExponentLimit) return 0.0;
            scale += exponentNegative ? -exponent : exponent;
        }
    }
    if (mantissa == 0) return 0.0;

    // The digits taken, converted by the exact decimal conversion.
    const std::string digits = std::to_string(mantissa) + 'e' + std::to_string(scale);
    double value = 0.0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
        return 0.0;  // beyond the double range
    return negative ? -value : value;
}

}  // namespace

std::string formatNumber(double value) {
    // Non-finite values come only from faulty arithmetic; they are written as
    // 0 so that every written number reads back.
    if (value == 0.0 || !std::isfinite(value)) return "0";
    DecimalDigits decimal = exactDigits(std::fabs(value));
    roundToSignificant(decimal);
    const bool plain = decimal.exponent >= PlainExponentMin && decimal.exponent <= PlainExponentMax;
    return (value < 0 ? "-" : "") + (plain ? plainForm(decimal) : scientificForm(decimal));
}

double parseNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0.0;
    text.remove_prefix(start);
    switch (text[0]) {
        case '$': return readPrefixedInteger(text.substr(1), 16);
        case '%': return readPrefixedInteger(text.substr(1), 2);
        case '&': return readAmpersandInteger(text.substr(1));
        default: return readDecimal(text);
    }
}

std::int32_t truncateToInt(double value) {
    // NaN gives 0; values beyond the 32-bit range are held at its ends.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

double floorNumber(double value) { return std::floor(value); }

}  // namespace orv
