#include "ledger/money.h"

#include <cmath>

#include "text/numbers.h"

namespace orv {
namespace {

// How many units in the last place of a product count as representation.
constexpr double RepresentationUnits = 4;

}  // namespace

double cutToHundredths(double amount) {
    double hundredths = amount * 100;
    const double nearest = std::round(hundredths);
    // A product a few units in its last place from a whole hundredth is that
    // hundredth: the distance is the binary representation, not the value.
    const double lastPlace = std::nextafter(std::fabs(hundredths), HUGE_VAL) - std::fabs(hundredths);
    if (std::fabs(hundredths - nearest) <= RepresentationUnits * lastPlace) hundredths = nearest;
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
