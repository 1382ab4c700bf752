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

}  // namespace

bool loadArticleFile(FileSession& session, Ledger& ledger) {
    const std::string name = session.nameToLoad(DefaultArticleFileName, "*.art");
    const std::optional<std::string> content = session.readFileToLoad(ledger.articleFileName, name);
    if (!content) return false;

    LineReader lines(*content);
    std::string version;
    bool complete = lines.readLine(version);
    Ledger loaded = ledger;
    std::string scratch;
    forEachArticleLine(loaded, scratch, [&](std::string& cell) { complete = complete && lines.readLine(cell); });
    if (!complete) {
        session.tellIncompleteFile(name);
        return false;
    }
    loaded.articleFileName = name;
    ledger = std::move(loaded);
    session.reservedLineScratch = std::move(scratch);
    return true;
}

bool saveArticleFile(FileSession& session, Ledger& ledger) {
    session.chooseNameToSave(ledger.articleFileName, "*.art");
    if (ledger.articleFileName.empty()) return true;

    std::string out;
    writeLine(out, ArticleFileVersion);
    forEachArticleLine(ledger, session.reservedLineScratch, [&out](const std::string& cell) { writeLine(out, cell); });
    return session.writeSavedFile(ledger.articleFileName, out);
}

}  // namespace orv
