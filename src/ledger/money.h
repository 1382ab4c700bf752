#pragma once

#include <string_view>

// Amounts of the ledger: link texts, percentages and the cut to hundredths.

namespace orv {

// Cuts an amount down to whole hundredths (toward minus infinity), taking a
// product that binary fractions left just below a whole hundredth as that
// hundredth: 0.29 booked once moves 0.29, not 0.28.
double cutToHundredths(double amount);

// The leading number of a link text names an account or article.
double linkValue(std::string_view link);
// Whether a number text (of an account or article) is that number.
[[nodiscard]] bool numbered(std::string_view numberText, double wanted);
// A link with an upper-case "P" scales the amount by the percentage after it.
double scaledByLink(double amount, std::string_view link);

}  // namespace orv
