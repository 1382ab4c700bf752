/*
 * Prints the ledger in one of two ways, chosen in a message box: an overview of articles and
 * accounts, or the lines of the journal file. Both begin the printer output, write through a
 * PrinterListing and end the output, and a failure at either end gives DeviceFailed. The overview
 * leaves out entries without a number. The journal is read and printed line by line, and how the
 * reading went is asked of the reader once the loop is over.
 */
#include "printouts/ledger_printout.h"

#include "ledger/journal.h"
#include "printouts/printer_listing.h"
#include "text/shown_text.h"
#include "text/translate.h"

namespace orv {
namespace {

// The values follow the order of the buttons in printLedger's message box, counted from 1, so a
// change to one needs the same change to the other. The third button, Abbruch, has no name here
// and falls to the default case.
enum LedgerChoice { Overview = 1, JournalFile = 2 };

// Journal lines are printed 24 device pixels apart, closer than the font's
// height of 26.
constexpr double JournalLineStep = 24;
// In device pixels like the step above, not in the units of the columns used by the other rows.
constexpr int JournalLineX = 1;

// One row with no advance after it; printArticleOverview adds its own 90 before the first article.
void writeLayout(PrinterListing& listing, const ArticlePrintLayout& layout) {
    listing.writePairs({{100, tr(u8"Anzahl x"), layout[ArticleLayoutField::QuantityX]},
                        {400, tr(u8"Einzel x"), layout[ArticleLayoutField::UnitPriceX]},
                        {700, tr(u8"Nummer x"), layout[ArticleLayoutField::NumberX]},
                        {1000, tr(u8"Artikel x"), layout[ArticleLayoutField::NameX]},
                        {1300, tr(u8"Gesamt x"), layout[ArticleLayoutField::TotalX]},
                        {1600, tr(u8"Abstand y"), layout[ArticleLayoutField::LineSpacingY]}});
}

// Two rows, each followed by an advance of 70, so an article takes 140 in height and the next one
// can start at once. The name has the room of two columns, from 400 to 1000.
void writeArticle(PrinterListing& listing, const Article& article) {
    listing.writePairs({{100, tr(u8"Nummer"), article[ArticleField::ArticleNumber]},
                        {400, tr(u8"Artikelname"), article[ArticleField::ArticleName]},
                        {1000, tr(u8"Einzelpreis"), article[ArticleField::UnitPrice]},
                        {1300, tr(u8"Schwelle"), article[ArticleField::Threshold]},
                        {1600, tr(u8"Bestand"), article[ArticleField::Stock]}});
    listing.advance(70);
    listing.writePairs({{100, tr(u8"add Konto"), article[ArticleField::AddAccount1]},
                        {400, tr(u8"add Konto"), article[ArticleField::AddAccount2]},
                        {700, tr(u8"sub Konto"), article[ArticleField::SubAccount1]},
                        {1000, tr(u8"sub Konto"), article[ArticleField::SubAccount2]},
                        {1300, tr(u8"add Artikel"), article[ArticleField::AddArticle1]},
                        {1600, tr(u8"add Artikel"), article[ArticleField::AddArticle2]}});
    listing.advance(70);
}

// Three rows, 210 in height. The accounts to add and to subtract are reached by counting on from
// the first, so the four fields of each group must stay next to one another in AccountField. The
// balance caption is translated with the context Konto, which lets it differ from the article's
// Bestand.
void writeAccount(PrinterListing& listing, const Account& account) {
    listing.writePairs({{100, tr(u8"Nummer"), account[AccountField::AccountNumber]},
                        {400, tr(u8"Kontenname"), account[AccountField::AccountName]},
                        {1000, trIn("Konto", u8"Bestand"), account[AccountField::Balance]},
                        {1300, tr(u8"Einheit"), account[AccountField::Unit]}});
    listing.advance(70);
    listing.writePairs({{100, tr(u8"add Konto"), account[AccountField::AddFrom1]},
                        {400, tr(u8"add Konto"), account[AccountField::AddFrom1 + 1]},
                        {700, tr(u8"add Konto"), account[AccountField::AddFrom1 + 2]},
                        {1000, tr(u8"add Konto"), account[AccountField::AddFrom1 + 3]}});
    listing.advance(70);
    listing.writePairs({{100, tr(u8"sub Konto"), account[AccountField::SubtractFrom1]},
                        {400, tr(u8"sub Konto"), account[AccountField::SubtractFrom1 + 1]},
                        {700, tr(u8"sub Konto"), account[AccountField::SubtractFrom1 + 2]},
                        {1000, tr(u8"sub Konto"), account[AccountField::SubtractFrom1 + 3]},
                        {1300, tr(u8"Bestand neu"), account[AccountField::NewBalance]}});
    listing.advance(70);
}

// The loop ends when readLine returns false. That alone does not tell the end of the file from a
// failure, so the caller asks the reader afterwards.
void writeJournal(PrinterListing& listing, JournalReader& reader) {
    for (std::string line; reader.readLine(line);) {
        listing.writeAtPixel(JournalLineX, line);
        listing.advancePixels(JournalLineStep);
        listing.checkPage();
    }
}

}  // namespace

PrintOutcome printLedger(PromptUi& ui, const FileSystem& files, PrintEngine& engine, const Ledger& ledger) {
    const int choice = ui.messageBox(MessageIcon::Question,
                                     tr(u8"Wollen Sie die Artikel- und Kontenübersicht|oder das Journal ausdrucken?"),
                                     1, tr(u8"Übersicht|Journal|Abbruch"));
    switch (choice) {
        case Overview: return printArticleOverview(engine, ledger);
        case JournalFile: return printJournalFile(ui, files, engine, ledger);
        default: return PrintOutcome::NotPrinted;
    }
}

PrintOutcome printArticleOverview(PrintEngine& engine, const Ledger& ledger) {
    Canvas* printer = engine.beginPrinterOutput();
    if (!printer) return PrintOutcome::DeviceFailed;
    PrinterListing listing(*printer, engine.state().scale);
    listing.write(100, tr(u8"Info über Artikel ") + ledger.articleFileName);
    listing.advance(90);
    writeLayout(listing, ledger.layout);
    listing.advance(90);
    for (const Article& article : ledger.articles) {
        // An article without a number takes no room: nothing is written and the height stays as it
        // was for the page check below.
        if (!article[ArticleField::ArticleNumber].empty()) writeArticle(listing, article);
        listing.checkPage();
    }
    // The accounts always begin on a sheet of their own.
    listing.newSheet();
    listing.write(100, tr(u8"Konten"));
    // These two values share the row of the heading, as no advance comes between them.
    listing.writePairs(
        {{400, tr(u8"Journal"), ledger.journalSwitch}, {700, tr(u8"Parameter"), ledger.journalKeyFields}});
    listing.advance(90);
    for (const Account& account : ledger.accounts) {
        if (!account[AccountField::AccountNumber].empty()) writeAccount(listing, account);
        listing.checkPage();
    }
    return engine.endPrinterOutput() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}

PrintOutcome printJournalFile(PromptUi& ui, const FileSystem& files, PrintEngine& engine, const Ledger& ledger) {
    Canvas* printer = engine.beginPrinterOutput();
    if (!printer) return PrintOutcome::DeviceFailed;
    PrinterListing listing(*printer, engine.state().scale);
    bool readWhole = true;
    // The journal is opened after the printer output has begun, so there is no early return in
    // this part: endPrinterOutput below has to be reached with or without a reader.
    if (auto reader = openJournalToPrint(ui, files, ledger)) {
        writeJournal(listing, *reader);
        // Called after the loop, since only then is it known how the reading went.
        reportJournalReading(ui, journalPath(ledger), *reader);
        readWhole = !reader->failure();
    }
    // A device failure takes precedence over a reading failure. A journal that broke off gives
    // NotPrinted even though the lines before the break were already written to the listing.
    if (!engine.endPrinterOutput()) return PrintOutcome::DeviceFailed;
    return readWhole ? PrintOutcome::Printed : PrintOutcome::NotPrinted;
}

// The result may be empty, which printJournalFile tests before it writes. The path comes from
// journalPath here and in the report after reading, so both speak of the same file.
std::optional<JournalReader> openJournalToPrint(PromptUi& ui, const FileSystem& files, const Ledger& ledger) {
    // A line is printed as far as a line can be shown.
    return openJournalFile(ui, files, journalPath(ledger), ShownLineLimit + 1, tr(u8"Keine Journaldatei gefunden!"),
                           tr(u8"Ok"));
}

}  // namespace orv
