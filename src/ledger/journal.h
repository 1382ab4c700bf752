#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/value_lines.h"
#include "ledger/journal_reader.h"
#include "ledger/ledger.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/file_system.h"
#include "platform/prompt_ui.h"
#include "platform/window_ui.h"
#include "records/record_store.h"

// The customer journal: an append-only file beside the article file with
// two lines per booking, the customer's key line and the booking line, and
// the viewer "Kundenjournal" listing the bookings of the current customer.

namespace orv {

constexpr int JournalListCapacity = 1000;
constexpr int JournalViewerRows = 10;

// The article file name without its last three characters, then "jou".
std::string journalFileName(const std::string& articleFileName);
// The journal of the ledger's article file, in the folder that file came
// from: the folder current now may be another.
std::string journalPath(const Ledger& ledger);

// " " + the first key field, then " - " + each further key field of the
// current record; empty when no key field is given.
std::string journalKeyLine(const std::string& keyFields, const RecordStore& store);

// The journal file opened for reading, keeping keptBytes of each line;
// without one, or when it cannot be read, nothing, and the user has been
// told: a missing file with missingText and its buttons.
[[nodiscard]] std::optional<JournalReader> openJournalFile(PromptUi& ui, const FileSystem& files,
                                                           const std::string& name, std::size_t keptBytes,
                                                           const std::string& missingText,
                                                           const std::string& missingButtons);
// Tells the user what reading the journal met on its way: a failed read,
// or else the first line that belongs to no entry.
void reportJournalReading(PromptUi& ui, const std::string& name, const JournalReader& reader);

class Journal {
public:
    Journal(WindowUi& ui, PromptUi& prompts, FileSystem& files, const Clock& clock, const Ledger& ledger,
            const RecordStore& store)
        : ui_(ui), prompts_(prompts), files_(files), clock_(clock), ledger_(ledger), store_(store) {}

    // The two lines of one booking of an article on an account, for the
    // customer of the current record.
    void addEntry(ValueLines& entries, const Article& article, const Account& account, const std::string& direction,
                  double quantity) const;
    // Appends the entries of one booking in one write. False when they were
    // not written, the journal being left as long as it was: a failed write,
    // or a value with a line feed that would put the entries out of step.
    // The user has been told, with the journal's name.
    [[nodiscard]] bool appendEntries(const ValueLines& entries);

    // "Konto" of the data dialog: opens the viewer on the current customer.
    void showJournal();
    // Events of the viewer window.
    void onViewerScroll(const Event& event);
    void drawViewer();
    void closeViewer();

private:
    // The first line shown lies within 1 .. N - 9.
    void clampFirstLine();

    WindowUi& ui_;
    PromptUi& prompts_;
    FileSystem& files_;
    const Clock& clock_;
    const Ledger& ledger_;
    const RecordStore& store_;
    std::vector<std::string> lines_;
    int firstLine_ = 1;
};

}  // namespace orv
