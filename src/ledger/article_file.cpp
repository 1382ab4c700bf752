#include "ledger/article_file.h"

#include <optional>
#include <string>

#include "text/lines.h"

namespace orv {
namespace {

constexpr char ArticleFileVersion[] = "Version 1.1";

// Every line after the version line, in file order; both reserved lines
// are the scratch text.
template <typename Visit>
void forEachArticleLine(Ledger& ledger, std::string& scratch, Visit visit) {
    visit(ledger.journalSwitch);
    visit(ledger.journalKeyFields);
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

}  // namespace

LoadOutcome loadArticleFile(FileSession& session, Ledger& ledger, const FileRequest& request) {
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
    ledger = std::move(loaded);
    session.takeOver(heldArticleFile(ledger), name, std::move(file.origin));
    session.reservedLineScratch = std::move(scratch);
    return LoadOutcome::Loaded;
}

SaveOutcome saveArticleFile(FileSession& session, Ledger& ledger, const SaveTarget& target) {
    ValueLines out;
    out.add(ArticleFileVersion);
    forEachArticleLine(ledger, session.reservedLineScratch, [&out](const std::string& cell) { out.add(cell); });
    return session.save(heldArticleFile(ledger),
                        SaveKind{"*.art", DefaultArticleFileName, ledger.holdsEntries(), nullptr}, target, out);
}

}  // namespace orv
