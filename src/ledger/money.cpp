#include "ledger/money.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace orv {

double cutToHundredths(double amount) {
    double hundredths = amount * 100;
    const double nearest = std::round(hundredths);
    // Typed prices hold at most a few decimals; a distance of a few units in
    // the last place from a whole hundredth is representation, not value.
    if (std::fabs(hundredths - nearest) <= 1e-9 * std::max(1.0, std::fabs(nearest))) hundredths = nearest;
    return std::floor(hundredths) / 100;
}

bool numbered(std::string_view numberText, double wanted) { return parseNumber(numberText) == wanted; }

double linkValue(std::string_view link) { return parseNumber(link); }

double scaledByLink(double amount, std::string_view link) {
    const auto percent = link.find('P');
    if (percent == std::string_view::npos) return amount;
    return amount / 100 * parseNumber(link.substr(percent + 1));
}

}  // namespace orv
