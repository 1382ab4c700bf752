#pragma once

#include <functional>

#include "files/file_session.h"
#include "ledger/ledger.h"

// The article file: 5265 lines of a version line, the journal settings, two
// reserved lines, the article print layout, every article cell and every
// account cell, one per line.

namespace orv {

constexpr char DefaultArticleFileName[] = "default.art";

// Replaces the whole ledger with the article file the request names or the
// user chooses; the ledger changes only when the file holds all its lines.
// The current article and account stay. Before a file read whole replaces
// it, a ledger holding unsaved bookings is offered to be saved with
// saveFirst (settleUnsavedBookings; without it as "Speichern" saves); one
// with other changes is replaced only when the user says so. Loaded, or why
// not (Cancelled when the ledger was kept): never LoadedInPart.
[[nodiscard]] LoadOutcome loadArticleFile(FileSession& session, Ledger& ledger, const FileRequest& request,
                                          const std::function<SaveOutcome()>& saveFirst = {});

// Writes the whole ledger (FileSession::save).
SaveOutcome saveArticleFile(FileSession& session, Ledger& ledger, const SaveTarget& target);

// True when the cells differ from what the last load or save left (before
// any, from those of an empty ledger): another load would lose them.
[[nodiscard]] bool articlesChanged(const Ledger& ledger);

}  // namespace orv
