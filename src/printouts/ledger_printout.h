#pragma once

#include <optional>
#include <string>

#include "ledger/journal_reader.h"
#include "ledger/ledger.h"
#include "platform/file_system.h"
#include "platform/prompt_ui.h"
#include "print/print_engine.h"

// The article dialog's "Drucken": the ledger or the customer journal as a
// plain listing on the default printer. Each printout is a job of its own;
// without a default printer nothing is printed (DeviceFailed).

namespace orv {

// Asks whether the overview or the journal is printed; "Abbruch" starts no
// job (NotPrinted).
PrintOutcome printLedger(PromptUi& ui, const FileSystem& files, PrintEngine& engine, const Ledger& ledger);

// The article-line layout and every used article, then on a sheet of their
// own the journal settings and every used account.
PrintOutcome printArticleOverview(PrintEngine& engine, const Ledger& ledger);

// The journal file line by line, read piece by piece; without one, an
// alert and an empty sheet. A line that belongs to no entry is printed as
// it stands and the user is told of the first; a read that fails on the
// way leaves the printout unfinished (NotPrinted).
PrintOutcome printJournalFile(PromptUi& ui, const FileSystem& files, PrintEngine& engine, const Ledger& ledger);
// The journal file that printout reads; without one, or when it cannot be
// read, nothing and the same alert.
[[nodiscard]] std::optional<JournalReader> openJournalToPrint(PromptUi& ui, const FileSystem& files,
                                                              const Ledger& ledger);

}  // namespace orv
