#pragma once

#include <functional>

#include "files/file_session.h"
#include "ledger/ledger.h"
#include "platform/prompt_ui.h"

// Bookings are written to the journal at once, stock and balances only with
// the article file: before the program ends or loads another article file
// without saving this one, the user decides whether to save it first.

namespace orv {

// Asks, when the ledger holds bookings its article file lacks, whether to
// save the article file now, and saves it with saveArticles on "Ja". Done
// to go on (saved, "Nein", or no such bookings); Cancelled on "Abbruch" or
// a save the user cancelled; Failed when the save failed, the user told.
[[nodiscard]] SaveOutcome settleUnsavedBookings(PromptUi& ui, const Ledger& ledger,
                                                const std::function<SaveOutcome()>& saveArticles);

}  // namespace orv
