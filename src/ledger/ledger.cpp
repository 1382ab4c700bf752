/*
 * Tells whether a ledger has any content, by looking for the first cell or journal setting that is
 * filled.
 */
#include "ledger/ledger.h"

#include <algorithm>

#include "text/file_words.h"

namespace orv {

bool Ledger::holdsEntries() const {
    const auto empty = [](const std::string& cell) { return cell.empty(); };
    const auto rowsEmpty = [&empty](const auto& rows) {
        return std::all_of(rows.begin(), rows.end(),
                           [&empty](const auto& row) { return std::all_of(row.begin(), row.end(), empty); });
    };
    // File name, current positions and booking values do not count; a single space in a cell does.
    return !rowsEmpty(articles) || !rowsEmpty(accounts) || !std::all_of(layout.begin(), layout.end(), empty) ||
           !journalKeyFields.empty() || journalSwitch == FileWord::On;
}

}  // namespace orv
