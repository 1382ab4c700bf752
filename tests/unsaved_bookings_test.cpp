/*
 * Drives the whole program through a fake UI and compares the stock in default.art on the disk
 * with the stock in memory to tell whether bookings were saved. The fixture writes a data file
 * that books article 1 and an article file with 20 in stock, then starts the program; book() takes
 * three pieces, which leaves 17. The parametrised tests then end the program or load another
 * article file and go through the answers to the question. The other tests cover the log's hint,
 * the cases where no question is due, and loading the very file that is in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

// A booking is in the journal at once and in the article file only once
// that is saved: before the program ends or loads another article file
// without saving it, the user is asked.

namespace orv::testing {
namespace {

// Button numbers of the exit prompt. This enumeration and the next are unscoped and share one
// namespace, so no name may stand in both: Abbruch belongs to the bookings question, and the exit
// prompt's own cancel is passed as a plain 6.
enum ExitAnswer : int { Nein = 1, Alle = 2, Daten = 3, Formular = 4, Artikel = 5 };
// Button numbers of "Ja|Nein|Abbruch"; NichtSpeichern is the button captioned "Nein", a name the
// exit answers already use.
enum BookingsAnswer : int { Ja = 1, NichtSpeichern = 2, Abbruch = 3 };

// questionsAsked() compares the whole text, so a changed wording in the program makes its count 0.
const std::string BookingsQuestion =
    "Die Buchungen seit dem letzten Speichern stehen schon im Journal,|"
    "Lagerbestand und Konten aber noch nicht in der Artikeldatei.|"
    "Artikeldatei jetzt speichern?";

// Index from 0 of the first line of article 1. Field numbers start at 1, hence the - 1 wherever a
// field is added to it.
constexpr std::size_t FirstArticleLine = 15;
constexpr std::size_t StockLine = FirstArticleLine + ArticleField::Stock - 1;

// The accounts come after 300 * 15 lines of articles, so account 1 begins at index 15 + 4500 =
// 4515.
constexpr std::size_t FirstAccountLine = FirstArticleLine + 300 * 15;

// Article 1 with 20 in stock, booked onto account 1; the journal is kept.
std::vector<std::string> articleLines() {
    std::vector<std::string> lines = articleFileLines("Version 1.1");
    // Everything after the header is emptied first, so only the one article and the one account
    // set below hold values.
    std::fill(lines.begin() + FirstArticleLine, lines.end(), "");
    lines[FirstArticleLine + ArticleField::ArticleNumber - 1] = "1";
    lines[FirstArticleLine + ArticleField::ArticleName - 1] = "Etiketten";
    lines[FirstArticleLine + ArticleField::UnitPrice - 1] = "2";
    lines[FirstArticleLine + ArticleField::AddAccount1 - 1] = "1";
    lines[StockLine] = "20";
    lines[FirstAccountLine + AccountField::AccountNumber - 1] = "1";
    lines[FirstAccountLine + AccountField::AccountName - 1] = "Kasse";
    lines[FirstAccountLine + AccountField::Balance - 1] = "5";
    return lines;
}

// Writes both files before startUp(), because the program reads them as it starts; the tests find
// the article in memory without loading anything themselves.
class UnsavedBookingsTest : public LaterStartTest {
protected:
    UnsavedBookingsTest() {
        std::vector<std::string> data = dataHeader("Version 1.1");
        // Books article 1 three times over: 20 - 3 = 17. The command is the first of the record's
        // 20 lines, and the 19 empty ones added next fill the record up.
        data.push_back("#Artikel(1*3)");
        data.resize(data.size() + 19);
        writeFile("default.dat", crlfLines(data));
        writeFile("default.art", crlfLines(articleLines()));
        startUp();
    }

    // "Buchen" of the record; a press closes the log, which shows shownLog.
    void book(std::vector<WrittenText>* shownLog = nullptr) {
        ui.pressButton(DataDialogNumber, DataControl::Book);
        // The step copies the log's texts before its press closes the window. It holds the
        // caller's pointer, so it must run before book() returns, which runUntilIdle() sees to.
        ui.queueStep([this, shownLog]() -> std::optional<Event> {
            if (shownLog) *shownLog = ui.windows.at(BookingLogWindowNumber).texts;
            return Event{
                EventKind::LeftPress, WindowRef::window(BookingLogWindowNumber), 0, ControlUse::None, {60, 60}, 0};
        });
        ui.runUntilIdle();
    }
    // Reads the file on the disk, not the program's memory. Only text that ends in CRLF counts as
    // a line, and at() throws when the file is too short to hold the stock.
    std::string stockInFile(const std::string& name = "default.art") const {
        std::vector<std::string> lines;
        std::string text = readFile(name);
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines.at(StockLine);
    }
    // Counts only the bookings question, not the exit prompt or other boxes, and only since
    // messageBoxes was last cleared.
    int questionsAsked() const {
        return static_cast<int>(std::count_if(ui.messageBoxes.begin(), ui.messageBoxes.end(),
                                              [](const MessageBoxCall& m) { return m.text == BookingsQuestion; }));
    }
};

// One way to end the program and what must hold afterwards: stockSaved is "17" if the bookings
// reached the file and "20" if not, and ends tells whether the program finished.
struct ExitCase {
    const char* name;
    int exitAnswer;
    // 0: not asked.
    int bookingsAnswer;
    const char* stockSaved;
    bool ends;
    // GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class ExitWithBookingsTest : public UnsavedBookingsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitWithBookingsTest, AnAnswerThatLeavesTheArticleFileAsksFirst) {
    const ExitCase& c = GetParam();
    book();
    // The booking must have changed the stock in memory and reached the journal; otherwise the
    // answers below would prove nothing.
    ASSERT_EQ(program->ledger.articles[1][ArticleField::Stock], "17");
    ASSERT_NE(readFile("default.jou").find(" 3 Etiketten je 2 auf Konto Kasse"), std::string::npos);
    // Cleared so that the exit prompt is box 0 and the bookings question box 1.
    ui.messageBoxes.clear();
    endWith(c.exitAnswer, c.bookingsAnswer == 0 ? std::vector<int>{} : std::vector<int>{c.bookingsAnswer});

    ASSERT_EQ(questionsAsked(), c.bookingsAnswer == 0 ? 0 : 1);
    if (c.bookingsAnswer != 0) {
        const MessageBoxCall& question = ui.messageBoxes[1];
        EXPECT_EQ(question.buttons, "Ja|Nein|Abbruch");
        EXPECT_EQ(question.defaultButton, Ja);
    }
    EXPECT_EQ(stockInFile(), c.stockSaved);
    EXPECT_EQ(program->shell.finished, c.ends);
}

// Nein, Daten and Formular leave the article file unsaved and so lead to the question; Alle and
// Artikel save it and do not. Abbruch at either prompt keeps the program running with 20 still in
// the file.
INSTANTIATE_TEST_SUITE_P(Answers, ExitWithBookingsTest,
                         ::testing::Values(ExitCase{"Nein, then Ja", Nein, Ja, "17", true},
                                           ExitCase{"Nein, then Nein", Nein, NichtSpeichern, "20", true},
                                           ExitCase{"Nein, then Abbruch", Nein, Abbruch, "20", false},
                                           ExitCase{"Daten, then Ja", Daten, Ja, "17", true},
                                           ExitCase{"Daten, then Nein", Daten, NichtSpeichern, "20", true},
                                           ExitCase{"Daten, then Abbruch", Daten, Abbruch, "20", false},
                                           ExitCase{"Formular, then Ja", Formular, Ja, "17", true},
                                           ExitCase{"Formular, then Abbruch", Formular, Abbruch, "20", false},
                                           ExitCase{"Alle", Alle, 0, "17", true},
                                           ExitCase{"Artikel", Artikel, 0, "17", true},
                                           ExitCase{"Abbruch", 6, 0, "20", false}));

TEST_F(UnsavedBookingsTest, TheLogSaysWhereStockAndAccountsAreSaved) {
    std::vector<WrittenText> log;
    book(&log);
    // The last lines say how the log closes; the two before them where the booking is kept.
    ASSERT_GE(log.size(), 4u);
    // The size check above is needed: with fewer than four texts the unsigned subtraction would
    // wrap round.
    EXPECT_EQ(log[log.size() - 4].text, u8"Lagerbestand und Konten sind nur im Programm geändert;"_cp1252);
    EXPECT_EQ(log[log.size() - 3].text, u8"gespeichert wird mit „Speichern“ im Artikeldialog oder beim Ende."_cp1252);
}

TEST_F(UnsavedBookingsTest, NothingIsAskedOnceTheArticleFileIsSavedOrWithoutAJournal) {
    book();
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.answerFileDialog("default.art");
    ui.pressButton(ArticleDialogNumber, ArticleControl::Save);
    ui.runUntilIdle();
    ASSERT_EQ(stockInFile(), "17");
    // Nein saves nothing at the exit, so the question would come here if the bookings still
    // counted as unsaved.
    endWith(Nein);
    EXPECT_EQ(questionsAsked(), 0);
    EXPECT_TRUE(program->shell.finished);

    // Booked without a journal, nothing is in a journal that the file lacks.
    std::vector<std::string> lines = articleLines();
    lines[1] = "aus";
    writeFile("default.art", crlfLines(lines));
    startUp();
    book();
    endWith(Nein);
    EXPECT_EQ(questionsAsked(), 0);
    // The stock booked in memory is dropped without a question, and the file keeps its 20.
    EXPECT_EQ(stockInFile(), "20");
}

// One answer to the question on loading: stockSaved is what default.art holds afterwards,
// stockShown what the program holds.
struct LoadCase {
    const char* name;
    int bookingsAnswer;
    const char* stockSaved;
    const char* stockShown;  // after the load
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadWithBookingsTest : public UnsavedBookingsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadWithBookingsTest, LadenOfAnotherArticleFileAsksFirst) {
    const LoadCase& c = GetParam();
    std::vector<std::string> other = articleLines();
    // 99 differs from both 20 and 17, so the stock in memory tells which file is in use.
    other[StockLine] = "99";
    writeFile("anderes.art", crlfLines(other));
    book();
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.answerFileDialog("anderes.art");
    ui.answerMessageBox(c.bookingsAnswer);
    ui.pressButton(ArticleDialogNumber, ArticleControl::Load);
    ui.runUntilIdle();

    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(ui.fileDialogs.size(), 1u);  // the article file is saved where it came from
    EXPECT_EQ(stockInFile(), c.stockSaved);
    EXPECT_EQ(program->ledger.articles[1][ArticleField::Stock], c.stockShown);
}

// Ja saves 17 and then loads 99, Nein loads 99 and leaves 20 in the old file, and Abbruch loads
// nothing, so the booked 17 stays in memory only.
INSTANTIATE_TEST_SUITE_P(Answers, LoadWithBookingsTest,
                         ::testing::Values(LoadCase{"Ja", Ja, "17", "99"}, LoadCase{"Nein", NichtSpeichern, "20", "99"},
                                           LoadCase{"Abbruch", Abbruch, "20", "17"}));

// "Laden" of the very article file that holds the bookings' stock, through
// its name or a link: "Ja" saves the bookings into it, and what is loaded
// then is what the file holds now, not what it held before the save.
TEST_F(UnsavedBookingsTest, LadenOfTheSameArticleFileLoadsWhatJaSaved) {
    std::filesystem::create_symlink("default.art", "verweis.art");
    // Each round books three pieces on what the last one saved: 20 to 17 through the file's own
    // name, then 17 to 14 through the link.
    for (const char* chosen : {"default.art", "verweis.art"}) {
        book();
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
        ui.answerFileDialog(chosen);
        ui.answerMessageBox(Ja);
        ui.pressButton(ArticleDialogNumber, ArticleControl::Load);
        ui.runUntilIdle();
        // Read from the file because the right number differs between the rounds.
        const std::string saved = stockInFile();
        EXPECT_EQ(program->ledger.articles[1][ArticleField::Stock], saved) << chosen;

        // The next save is no conflict with a change on the disk: only the
        // exit prompt is asked.
        ui.messageBoxes.clear();
        endWith(Artikel);
        EXPECT_EQ(ui.messageBoxes.size(), 1u) << chosen << ": " << ui.messageBoxes.back().text;
        EXPECT_EQ(stockInFile(), saved) << chosen;
        // The exit ended the program, so the next round needs a new start, which reads the saved
        // stock.
        startUp();
    }
    // 20 - 3 - 3 = 14 in default.art shows that the save through the link reached the file it
    // points to.
    EXPECT_EQ(stockInFile(), "14");
}

}  // namespace
}  // namespace orv::testing
