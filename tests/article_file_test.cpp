/*
 * Tests loading and saving the article file with real files in a temporary folder. A test writes
 * its input, queues any dialog answers beforehand, because the call asks for them while it runs,
 * and then compares the ledger, the files and the dialogs shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_ui.h"
#include "file_fixtures.h"
#include "ledger/article_file.h"
#include "platform/posix_file_system.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

class ArticleFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    FakeUi ui;
    PosixFileSystem files;
    // Holds on to ui and files from its construction, so it must stay declared after both: members
    // are constructed in order of declaration.
    FileSession session{ui, files};
    Ledger ledger;
};

TEST_F(ArticleFileTest, LoadsEveryLineInPlaceWhateverTheFirstLineAndSavesTheSameBytes) {
    const std::vector<std::string> lines = articleFileLines("Version 1.1");
    // 300 articles and 50 accounts of 15 lines each make 5250; the other 15 hold the rest, such as
    // the first line, the journal settings and the layout.
    ASSERT_EQ(lines.size(), 5265u);
    std::vector<std::string> otherFirstLine = lines;
    otherFirstLine[0] = "irgendwas";
    writeFile("anders.art", crlfLines(otherFirstLine));
    writeFile("lager.art", crlfLines(lines));
    ledger.currentArticle = 7;
    ledger.currentAccount = 3;

    ui.answerFileDialog("anders.art");
    ASSERT_EQ(loadArticleFile(session, ledger, FileRequest::askUser()), LoadOutcome::Loaded);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.*");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.art");
    EXPECT_EQ(ledger.journalSwitch, "an");
    EXPECT_EQ(ledger.journalKeyFields, "1,3");
    // This line goes to the session, so the ledger comparison below does not cover it.
    EXPECT_EQ(session.reservedLineScratch, "frei");
    EXPECT_EQ(ledger.layout[1], "l1");
    EXPECT_EQ(ledger.layout[10], "l10");
    EXPECT_EQ(ledger.articles[1][1], "a1.1");
    EXPECT_EQ(ledger.articles[300][15], "a300.15");
    EXPECT_EQ(ledger.accounts[1][1], "k1.1");
    EXPECT_EQ(ledger.accounts[50][15], "k50.15");
    EXPECT_EQ(ledger.currentArticle, 7);
    EXPECT_EQ(ledger.currentAccount, 3);
    const Ledger fromOtherFirstLine = ledger;

    ui.answerFileDialog("lager.art");
    ASSERT_EQ(loadArticleFile(session, ledger, FileRequest::askUser()), LoadOutcome::Loaded);
    // Name and origin depend on which file was loaded; taking them over leaves the comparison to
    // everything else.
    ledger.articleFileName = fromOtherFirstLine.articleFileName;
    ledger.articleFileOrigin = fromOtherFirstLine.articleFileOrigin;
    EXPECT_EQ(ledger, fromOtherFirstLine);

    // A path outside the folder of the load tells the two sources apart: the dialog's folder does
    // not follow it, and the proposed name is only its last part.
    ledger.articleFileName = "/woanders/lager.art";
    ui.answerFileDialog("wieder.art");
    ASSERT_EQ(saveArticleFile(session, ledger, SaveTarget::askUser()), SaveOutcome::Done);
    // The dialog opens in the folder the file came from.
    EXPECT_EQ(ui.fileDialogs[2].directoryAndPattern, folder.path().string() + "/*.art");
    EXPECT_EQ(ui.fileDialogs[2].proposedName, "lager.art");
    EXPECT_EQ(readFile("wieder.art"), crlfLines(lines));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(ArticleFileTest, AFileShorterThanItsLinesIsReportedAndChangesNothing) {
    std::vector<std::string> lines = articleFileLines("Version 1.1");
    // With only the last line missing, a loader that filled the ledger while reading would already
    // have replaced "bleibt" by the time it noticed.
    lines.pop_back();
    writeFile("kurz.art", crlfLines(lines));
    ledger.articles[1][2] = "bleibt";
    ledger.articleFileName = "vorher.art";
    const Ledger before = ledger;

    ui.answerFileDialog("kurz.art");
    ui.answerMessageBox(1);
    EXPECT_EQ(loadArticleFile(session, ledger, FileRequest::askUser()), LoadOutcome::Refused);
    EXPECT_EQ(ledger, before);
    EXPECT_EQ(session.reservedLineScratch, "");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Die Datei|kurz.art|ist unvollständig und wurde nicht geladen."_cp1252);
}

TEST_F(ArticleFileTest, ANamedLoadAndAHeldNameSaveShowNoDialogAndWithoutANameNothingIsWritten) {
    // Without a held name the save still reports Done, so the outcome alone does not tell whether
    // a file was written.
    EXPECT_EQ(saveArticleFile(session, ledger, SaveTarget::heldName()), SaveOutcome::Done);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    writeFile("default.art", crlfLines(articleFileLines("Version 1.1")));
    ASSERT_EQ(loadArticleFile(session, ledger, FileRequest::named("default.art")), LoadOutcome::Loaded);
    EXPECT_EQ(ledger.articleFileName, "default.art");
    EXPECT_EQ(ledger.articles[2][2], "a2.2");
    EXPECT_TRUE(ui.fileDialogs.empty());
}

}  // namespace
}  // namespace orv::testing
