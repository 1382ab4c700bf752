#pragma once

#include "files/file_session.h"
#include "ledger/ledger.h"

// The article file: 5265 lines of a version line, the journal settings, two
// reserved lines, the article print layout, every article cell and every
// account cell, one per line.

namespace orv {

constexpr char DefaultArticleFileName[] = "default.art";

// Replaces the whole ledger with the article file the request names or the
// user chooses; the ledger changes only when the file holds all its lines.
// The current article and account stay. Loaded, or why not: never
// LoadedInPart.
[[nodiscard]] LoadOutcome loadArticleFile(FileSession& session, Ledger& ledger, const FileRequest& request);

// Writes the whole ledger (FileSession::save).
SaveOutcome saveArticleFile(FileSession& session, Ledger& ledger, const SaveTarget& target);

}  // namespace orv
