/*
 * Prints the ledger overview and the journal through the whole program and compares the calls that
 * reach a recording printer device. A test fills the ledger or writes a journal file, opens the
 * article dialog, presses the print button with the answers already queued, and then checks the
 * device log and the message boxes. Logged texts carry their pixel position, so the expected
 * strings fix the page layout as well as the wording. Where sheets matter, the log is first split
 * by page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "text/cp1252_literal.h"
#include "text/translate.h"

namespace orv::testing {
namespace {

using Texts = std::vector<std::string>;

// The values are button positions in the question box, counted from 1 in the order Übersicht,
// Journal, Abbruch.
enum Answer { Overview = 1, Journal = 2, Cancel = 3 };

// "Drucken" of the article dialog, on a printer of 1.2 pixels per tenth of
// a millimetre. The ledger is set up before the dialog opens, so that the
// dialog shows it and stores it back unchanged.
class LedgerPrintoutTest : public ProgramTest {
protected:
    // Reaches the article dialog as a user does, by way of the data and form dialogs.
    void openArticleDialog() {
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
        ui.runUntilIdle();
    }

    // The question answered, then any alert that follows.
    void pressDrucken(Answer answer, std::initializer_list<int> alertAnswers = {}) {
        // Answers are used up in order, the question's before any alert's, and must be in place
        // before the program runs, since the boxes come up while it does.
        ui.answerMessageBox(answer);
        for (const int alertAnswer : alertAnswers) ui.answerMessageBox(alertAnswer);
        ui.pressButton(ArticleDialogNumber, ArticleControl::Print);
        ui.runUntilIdle();
    }

    // Keeps just the text calls of each sheet, so positions in the result count texts, not fonts
    // or page ends. A sheet without text remains as an empty list.
    std::vector<Texts> textsBySheet() const {
        std::vector<Texts> sheets;
        for (const auto& sheet : sheetsOf(deviceLog)) sheets.push_back(callsOf(sheet, "text"));
        return sheets;
    }

    void writeJournal(const std::string& content) {
        // The journal name is derived from this one, lager.art giving lager.jou in the current
        // folder.
        program.ledger.articleFileName = "lager.art";
        // Binary keeps the line ends as written. The stream is a temporary, closed at the end of
        // this statement, so the content is on disk before the program reads it.
        std::ofstream("lager.jou", std::ios::binary) << content;
    }
};

TEST_F(LedgerPrintoutTest, AsksForOverviewOrJournalAndAbbruchStartsNoJob) {
    openArticleDialog();
    pressDrucken(Cancel);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Wollen Sie die Artikel- und Kontenübersicht|oder das Journal ausdrucken?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].defaultButton, 1);
    EXPECT_EQ(ui.messageBoxes[0].buttons, u8"Übersicht|Journal|Abbruch"_cp1252);
    // Cancelling comes before any contact with the device: not even the default printer is asked
    // for.
    EXPECT_TRUE(deviceLog.empty());
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), loggedCall("openWindow", PrintStatusWindowNumber)), 0);
}

TEST_F(LedgerPrintoutTest, WithoutUsedArticlesPrintsLayoutOnTheFirstSheetAndAccountsOnTheSecond) {
    program.ledger.articleFileName = "lager.art";
    program.ledger.journalKeyFields = "1,3";
    openArticleDialog();
    ui.type(ArticleDialogNumber, ArticleControl::layoutEdit(ArticleLayoutField::QuantityX),
            "100");  // stored before printing
    ui.type(ArticleDialogNumber, ArticleControl::layoutEdit(ArticleLayoutField::LineSpacingY), "50");
    pressDrucken(Overview);

    // Columns are measured in millimetres: at 12 pixels each, 120 is 10 mm and 360 is 30 mm. The
    // font is selected again after a page end, and the default font is restored once, before the
    // last page ends. Unset layout values still print, as empty texts.
    EXPECT_EQ(deviceLog, (Texts{"defaultPrinter",
                                "startDocument K&M",
                                "font Arial 26",
                                u8"text 120,1 Info über Artikel lager.art"_cp1252,
                                "text 120,109 Anzahl x",
                                "text 360,109 100",
                                "text 480,109 Einzel x",
                                "text 720,109 ",
                                "text 840,109 Nummer x",
                                "text 1080,109 ",
                                "text 1200,109 Artikel x",
                                "text 1440,109 ",
                                "text 1560,109 Gesamt x",
                                "text 1800,109 ",
                                "text 1920,109 Abstand y",
                                "text 2160,109 50",
                                "endPage",
                                "font Arial 26",
                                "text 120,101 Konten",
                                "text 480,101 Journal",
                                "text 720,101 aus",
                                "text 840,101 Parameter",
                                "text 1080,101 1,3",
                                "defaultFont",
                                "endPage",
                                "endDocument"}));
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));  // the status window is closed at the end
}

TEST_F(LedgerPrintoutTest, PrintsUsedArticlesAndAccountsOnly) {
    Ledger& ledger = program.ledger;
    ledger.articles[1][ArticleField::ArticleName] = "Schraube";
    ledger.articles[1][ArticleField::UnitPrice] = "0.25";
    ledger.articles[1][ArticleField::AddAccount1] = "3P50";
    ledger.articles[1][ArticleField::AddArticle2] = "9";
    // A name without a number does not make an article used, so this row is left out; the next one
    // has just a number and is printed.
    ledger.articles[2][ArticleField::ArticleName] = "ohne Nummer";
    ledger.articles[3][ArticleField::ArticleNumber] = "9";
    ledger.accounts[3][AccountField::AccountNumber] = "3";
    ledger.accounts[3][AccountField::AccountName] = "Kasse";
    ledger.accounts[3][AccountField::Unit] = "EUR";
    // The fourth of the account's add fields, which therefore shows up in the fourth column, at
    // 1440,293.
    ledger.accounts[3][AccountField::AddFrom1 + 3] = "4";
    ledger.accounts[3][AccountField::SubtractFrom1] = "5P10";
    ledger.accounts[3][AccountField::NewBalance] = "42";  // printed as stored
    openArticleDialog();
    // The dialog shows article 1, which has no number in the ledger. It becomes a used article by
    // this input alone, and the printout shows that the input was stored first.
    ui.type(ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleNumber), "7");
    pressDrucken(Overview);

    const auto sheets = textsBySheet();
    ASSERT_EQ(sheets.size(), 2u);
    // Skips the title and the six label and value pairs of the layout, 1 + 12 texts. The skipped
    // article 2 leaves no gap: article 3 follows at 385, one line below the second line of article
    // 1.
    const Texts articles(sheets[0].begin() + 13, sheets[0].end());
    EXPECT_EQ(
        articles,
        (Texts{"text 120,217 Nummer",       "text 360,217 7",     "text 480,217 Artikelname",  "text 720,217 Schraube",
               "text 1200,217 Einzelpreis", "text 1440,217 0.25", "text 1560,217 Schwelle",    "text 1800,217 ",
               "text 1920,217 Bestand",     "text 2160,217 ",     "text 120,301 add Konto",    "text 360,301 3P50",
               "text 480,301 add Konto",    "text 720,301 ",      "text 840,301 sub Konto",    "text 1080,301 ",
               "text 1200,301 sub Konto",   "text 1440,301 ",     "text 1560,301 add Artikel", "text 1800,301 ",
               "text 1920,301 add Artikel", "text 2160,301 9",    "text 120,385 Nummer",       "text 360,385 9",
               "text 480,385 Artikelname",  "text 720,385 ",      "text 1200,385 Einzelpreis", "text 1440,385 ",
               "text 1560,385 Schwelle",    "text 1800,385 ",     "text 1920,385 Bestand",     "text 2160,385 ",
               "text 120,469 add Konto",    "text 360,469 ",      "text 480,469 add Konto",    "text 720,469 ",
               "text 840,469 sub Konto",    "text 1080,469 ",     "text 1200,469 sub Konto",   "text 1440,469 ",
               "text 1560,469 add Artikel", "text 1800,469 ",     "text 1920,469 add Artikel", "text 2160,469 "}));
    // Skips the heading of the accounts sheet: four words and the key fields, printed as a text of
    // its own.
    const Texts accounts(sheets[1].begin() + 5, sheets[1].end());
    EXPECT_EQ(accounts,
              (Texts{"text 120,209 Nummer",       "text 360,209 3",    "text 480,209 Kontenname", "text 720,209 Kasse",
                     "text 1200,209 Bestand",     "text 1440,209 ",    "text 1560,209 Einheit",   "text 1800,209 EUR",
                     "text 120,293 add Konto",    "text 360,293 ",     "text 480,293 add Konto",  "text 720,293 ",
                     "text 840,293 add Konto",    "text 1080,293 ",    "text 1200,293 add Konto", "text 1440,293 4",
                     "text 120,377 sub Konto",    "text 360,377 5P10", "text 480,377 sub Konto",  "text 720,377 ",
                     "text 840,377 sub Konto",    "text 1080,377 ",    "text 1200,377 sub Konto", "text 1440,377 ",
                     "text 1560,377 Bestand neu", "text 1800,377 42"}));
}

// "Bestand" is an article's stock and an account's balance: in English the
// two are different words.
TEST_F(LedgerPrintoutTest, InEnglishAnAccountHasABalanceAndAnArticleAStock) {
    // The language holds for the whole process, not for this fixture, so it has to be set back
    // below.
    ASSERT_TRUE(useLanguage("en", ORVANTI_LOCALE_DIR));
    program.ledger.accounts[3][AccountField::AccountNumber] = "3";
    openArticleDialog();
    ui.type(ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleNumber), "7");
    pressDrucken(Overview);
    // Set back before the checks, because a failing ASSERT leaves the test at once and later tests
    // expect German texts.
    static_cast<void>(useLanguage("de", ORVANTI_LOCALE_DIR));

    const auto sheets = textsBySheet();
    ASSERT_EQ(sheets.size(), 2u);
    // Both labels stand where the German printout has "Bestand", at the same coordinates.
    EXPECT_NE(std::find(sheets[0].begin(), sheets[0].end(), "text 1920,217 Stock"), sheets[0].end());
    EXPECT_NE(std::find(sheets[1].begin(), sheets[1].end(), "text 1200,209 Balance"), sheets[1].end());
}

TEST_F(LedgerPrintoutTest, FeedsASheetOnceTheLinePasses250Millimetres) {
    // A number is all an article needs to be printed.
    for (int row = 1; row <= 40; ++row) program.ledger.articles[row][ArticleField::ArticleNumber] = "1";
    openArticleDialog();
    pressDrucken(Overview);

    std::vector<long> articlesPerSheet;
    for (const Texts& sheet : textsBySheet()) {
        // Each article prints one text ending in " Nummer". The layout label reads "Nummer x" and
        // is not counted, and the accounts sheet has none because no account is used.
        articlesPerSheet.push_back(
            std::count_if(sheet.begin(), sheet.end(), [](const std::string& t) { return t.ends_with(" Nummer"); }));
    }
    // 17 rows below the title, 18 on a continuation sheet, accounts apart.
    EXPECT_EQ(articlesPerSheet, (std::vector<long>{17, 18, 5, 0}));
    EXPECT_EQ(textsBySheet()[1].front(), "text 120,101 Nummer");  // 100 pixels of a 300 dpi printer
    // A sheet fed in the middle of the articles selects the font again before its first text.
    EXPECT_EQ(sheetsOf(deviceLog)[1].front(), "font Arial 26");
}

TEST_F(LedgerPrintoutTest, PrintsTheJournalLineByLine24PixelsApart) {
    writeJournal(
        " Meier\r\n21.12.26 3 Schrauben je 0.25 auf Konto Kasse\r\n"
        " Meier\r\n21.12.26 3 Schrauben je 0.25 weg Konto Lager\r\n");
    openArticleDialog();
    pressDrucken(Journal);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    // Positions are summed exactly and cut to whole pixels when printed: 1.016, 25.4, 49.784 and
    // 74.168 become 1, 25, 49 and 74, so the steps are not all equal. The double space before
    // Meier is the log's separator and the key line's own leading space.
    EXPECT_EQ(deviceLog, (Texts{"defaultPrinter", "startDocument K&M", "font Arial 26", "text 1,1  Meier",
                                "text 1,25 21.12.26 3 Schrauben je 0.25 auf Konto Kasse", "text 1,49  Meier",
                                "text 1,74 21.12.26 3 Schrauben je 0.25 weg Konto Lager", "defaultFont", "endPage",
                                "endDocument"}));
}

TEST_F(LedgerPrintoutTest, FeedsJournalSheetsOnceTheLinePasses250Millimetres) {
    std::string content;
    for (int line = 1; line <= 250; ++line) content += "Zeile " + std::to_string(line) + "\r\n";
    writeJournal(content);
    openArticleDialog();
    pressDrucken(Journal, {1});  // lines without key lines: a damaged journal
    const auto sheets = textsBySheet();
    ASSERT_EQ(sheets.size(), 3u);
    // The lines are 24 pixels of a 300 dpi printer apart, 24.384 of this one:
    // 1.016 + 123 * 24.384 passes 3000 pixels; a new sheet starts at 101.6.
    EXPECT_EQ(sheets[0].size(), 123u);
    // 101.6 + 119 * 24.384 is the first position past 3000, so 119 lines fit here, and 250 - 123 -
    // 119 leaves 8 for the third sheet.
    EXPECT_EQ(sheets[1].size(), 119u);
    EXPECT_EQ(sheets[1].front(), "text 1,101 Zeile 124");
    EXPECT_EQ(sheets[2].size(), 8u);
}

// The journal is read piece by piece, over 64 KiB here, and printed as it
// stands; the user hears of the first line that belongs to no entry.
TEST_F(LedgerPrintoutTest, PrintsADamagedJournalAsItStandsAndSaysWhereOnce) {
    std::string content;
    for (int entry = 1; entry <= 2000; ++entry) content += " Meier\r\nBuchung " + std::to_string(entry) + "\r\n";
    writeJournal(content + "verwaist\r\n Meier\r\nBuchung 2001\r\n Meier");
    openArticleDialog();
    pressDrucken(Journal, {1});
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[1].text,
              u8"Das Journal lager.jou ist in Zeile 4001 beschädigt:|dort fehlt einer Buchung die Kundenzeile|oder "
              u8"einer Kundenzeile die Buchung."_cp1252);
    Texts printed;
    // Joined over all sheets, so that index i is line i + 1 of the file, wherever the pages break.
    for (const auto& sheet : textsBySheet()) printed.insert(printed.end(), sheet.begin(), sheet.end());
    ASSERT_EQ(printed.size(), 4004u);
    EXPECT_TRUE(printed[3999].ends_with(" Buchung 2000"));
    EXPECT_TRUE(printed[4000].ends_with(" verwaist"));
    EXPECT_TRUE(printed[4003].ends_with("  Meier"));
}

TEST_F(LedgerPrintoutTest, WithoutAJournalAlertsAndFeedsOneEmptySheet) {
    openArticleDialog();
    pressDrucken(Journal, {1});
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.messageBoxes[1].text, "Keine Journaldatei gefunden!");
    EXPECT_EQ(ui.messageBoxes[1].buttons, "Ok");
    // The job is already open when the journal is found to be absent, so it is carried through to
    // its end: the font is restored and the page and document are closed.
    EXPECT_EQ(deviceLog,
              (Texts{"defaultPrinter", "startDocument K&M", "font Arial 26", "defaultFont", "endPage", "endDocument"}));
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

TEST_F(LedgerPrintoutTest, PrintsNothingWithoutADefaultPrinter) {
    printing.hasDefaultPrinter = false;
    openArticleDialog();
    // No journal exists either, so the second pass shows that the printer is asked for before the
    // journal is looked for.
    for (const Answer answer : {Overview, Journal}) {
        // Both records grow from one pass to the next; the dialog stays open and is used again.
        deviceLog.clear();
        ui.messageBoxes.clear();
        pressDrucken(answer);
        EXPECT_EQ(deviceLog, Texts{"defaultPrinter"});
        EXPECT_EQ(ui.messageBoxes.size(), 1u);  // the question only, no journal alert
    }
}

}  // namespace
}  // namespace orv::testing
