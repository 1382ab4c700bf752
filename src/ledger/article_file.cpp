#include "ledger/article_file.h"

#include <memory>
#include <optional>
#include <string>

#include "ledger/unsaved_bookings.h"
#include "text/file_words.h"
#include "text/lines.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr char ArticleFileVersion[] = "Version 1.1";

// Every line after the version line, in file order; both reserved lines
// are the scratch text.
template <typename Visit>
void forEachArticleLine(Ledger& ledger, std::string& scratch, Visit visit) {
    visit(ledger.journalSwitch);
    visit(ledger.journalKeyFields);
    // Both visits use one string: on loading, the second reserved line replaces the first, and on
    // saving that text is written twice.
    visit(scratch);
    visit(scratch);
    for (std::string& cell : ledger.layout) visit(cell);
    for (Article& article : ledger.articles) {
        for (std::string& cell : article) visit(cell);
    }
    for (Account& account : ledger.accounts) {
        for (std::string& cell : account) visit(cell);
    }
}

HeldFile heldArticleFile(Ledger& ledger) { return HeldFile{ledger.articleFileName, ledger.articleFileOrigin}; }

// The lines of the cells the user fills, the reserved lines left empty, as
// a store of the article dialog leaves them: the journal switch "an" or
// "aus". "Bestand neu" is left out: showing an account computes it anew.
std::string cellLines(const Ledger& ledger) {
    Ledger entered = ledger;
    entered.journalSwitch = ledger.journalSwitch == FileWord::On ? FileWord::On : FileWord::Off;
    for (Account& account : entered.accounts) account[AccountField::NewBalance].clear();
    ValueLines lines;
    std::string noScratch;
    forEachArticleLine(entered, noScratch, [&lines](const std::string& cell) { lines.add(cell); });
    return lines.text();
}

// Whether the ledger may give way to another file: saved or left on the
// user's word. Without a saver of its own it saves as "Speichern" does.
bool mayReplace(FileSession& session, Ledger& ledger, const std::function<SaveOutcome()>& saveFirst) {
    if (ledger.unsavedBookings) {
        const auto save = saveFirst ? saveFirst : [&session, &ledger] {
            return saveArticleFile(session, ledger, SaveTarget::askUser());
        };
        return settleUnsavedBookings(session.ui, ledger, save) == SaveOutcome::Done;
    }
    return !articlesChanged(ledger) ||
           session.confirm(tr(u8"Die geänderten Artikel sind nicht gespeichert.|Trotzdem laden?"));
}

}  // namespace

LoadOutcome loadArticleFile(FileSession& session, Ledger& ledger, const FileRequest& request,
                            const std::function<SaveOutcome()>& saveFirst) {
    const std::string name = session.nameToLoad(request, "*.art");
    FileSession::Loaded file = session.readFileToLoad(heldArticleFile(ledger), name);
    if (file.outcome != LoadOutcome::Loaded) return file.outcome;
    if (!session.readAsWindows1252(file, name)) return LoadOutcome::Refused;

    LineReader lines(file.content);
    std::string version;
    bool complete = lines.readLine(version);
    Ledger loaded = ledger;
    std::string scratch;
    forEachArticleLine(loaded, scratch, [&](std::string& cell) { complete = complete && lines.readLine(cell); });
    if (!complete) {
        session.refuse(name);
        return LoadOutcome::Refused;
    }
    const bool bookingsUnsaved = ledger.unsavedBookings;
    if (!mayReplace(session, ledger, saveFirst)) return LoadOutcome::Cancelled;
    // The question may have saved the bookings into the very file chosen:
    // what is loaded is what it holds now.
    const bool bookingsSaved = bookingsUnsaved && !ledger.unsavedBookings;
    if (bookingsSaved && session.files.identityOf(file.origin.path) != file.origin.identity) {
        return loadArticleFile(session, ledger, FileRequest::named(name), saveFirst);
    }
    loaded.savedCells = cellLines(loaded);
    loaded.unsavedBookings = false;
    ledger = std::move(loaded);
    session.takeOver(heldArticleFile(ledger), name, std::move(file.origin));
    session.reservedLineScratch = std::move(scratch);
    return LoadOutcome::Loaded;
}

SaveOutcome saveArticleFile(FileSession& session, Ledger& ledger, const SaveTarget& target) {
    ValueLines out;
    out.add(ArticleFileVersion);
    forEachArticleLine(ledger, session.reservedLineScratch, [&out](const std::string& cell) { out.add(cell); });
    const SaveOutcome outcome = session.save(
        heldArticleFile(ledger),
        SaveKind{SavedFile::Articles, "*.art", DefaultArticleFileName, ledger.holdsEntries(), nullptr}, target, out);
    if (outcome == SaveOutcome::Done) {
        ledger.savedCells = cellLines(ledger);
        ledger.unsavedBookings = false;
    }
    return outcome;
}

bool articlesChanged(const Ledger& ledger) {
    static const std::string fresh = cellLines(*std::make_unique<Ledger>());
    return cellLines(ledger) != ledger.savedCells.value_or(fresh);
}

}  // namespace orv
