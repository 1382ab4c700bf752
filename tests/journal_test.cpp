/*
 * Checks how the journal's name, path and key line are formed, then how the viewer picks, shows
 * and scrolls the bookings of the current customer. The journal is text in pairs of lines, a key
 * line and the booking under it; a booking is listed if its key line equals the one made from the
 * current record. The viewer tests write such a file, call showJournal and read the texts drawn
 * into the fake window, so scrolling can be tried only after the window is open.
 */
#include <gtest/gtest.h>

#include "ledger_fixture.h"
#include "platform/window_numbers.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

TEST(JournalNamesTest, FileNameAndKeyLine) {
    // The last three characters give way to "jou" and the dot stays; the names shorter than that,
    // empty or "ab", get it appended.
    EXPECT_EQ(journalFileName("C:\\LAGER\\MAI.ART"), "C:\\LAGER\\MAI.jou");
    EXPECT_EQ(journalFileName(""), "jou");
    EXPECT_EQ(journalFileName("ab"), "abjou");

    RecordStore store;
    store.setField(1, 1, u8"Müller"_cp1252);
    store.setField(1, 3, "Hamburg");
    struct Case {
        const char* keyFields;
        const char* key;
    };
    // A valid field is written even when empty, with a space before it in first place and " - " in
    // later ones, so "2" gives a single space. The numbers 0, 21 and -4 and the letter x add
    // nothing, not even the space, yet a field after them keeps its " - ".
    const Case table[] = {{"1,3", u8" Müller - Hamburg"_cp1252}, {"0,3", " - Hamburg"}, {"2", " "}, {"", ""},
                          {"x", ""},  {"21,1", u8" - Müller"_cp1252}, {"1,-4,3", u8" Müller - Hamburg"_cp1252}};
    for (const Case& c : table) EXPECT_EQ(journalKeyLine(c.keyFields, store), c.key) << c.keyFields;
}

TEST(JournalNamesTest, TheJournalLivesInTheFolderTheArticleFileCameFrom) {
    Ledger ledger;
    ledger.articleFileName = "lager.art";
    EXPECT_EQ(journalPath(ledger), "lager.jou");  // nothing loaded: the current folder
    // Once the article file has an origin, its folder is used although the name itself has none.
    ledger.articleFileOrigin.path = "/daten/lager.art";
    EXPECT_EQ(journalPath(ledger), "/daten/lager.jou");
    ledger.articleFileName = "/daten/LAGER.ART";
    ledger.articleFileOrigin.path = "/daten/LAGER.ART";
    EXPECT_EQ(journalPath(ledger), "/daten/LAGER.jou");
    // A backslash in a name here is no separator.
    ledger.articleFileName = "/daten/alt\\lager.art";
    ledger.articleFileOrigin.path = "/daten/alt\\lager.art";
    EXPECT_EQ(journalPath(ledger), "/daten/alt\\lager.jou");
}

class JournalViewerTest : public LedgerTest {
protected:
    // Writes two lines for each entry and sets the key field and the record to fit, so that "
    // Kunde" is the key line looked for. Matching bookings are numbered from 1, which lets a test
    // tell which line is on top.
    void entries(int matching, int others) {
        std::string content;
        for (int i = 1; i <= matching; ++i) content += " Kunde\r\nBuchung " + std::to_string(i) + "\r\n";
        for (int i = 1; i <= others; ++i) content += " Andere\r\nfremd\r\n";
        writeFile("kasse.jou", content);
        ledger.articleFileName = "kasse.art";
        ledger.journalKeyFields = "1";
        store.setField(1, 1, "Kunde");
    }

    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines;
        for (const WrittenText& t : ui.windows.at(JournalWindowNumber).texts) lines.push_back(t.text);
        return lines;
    }

    void scroll(EventKind kind, int thumb = 0) {
        // Calls the viewer's handler directly, past the event queue, so the lines can be checked
        // right afterwards.
        journal.onViewerScroll({kind, VerticalScrollMessage, WindowRef::window(JournalWindowNumber), 0,
                                ControlUse::None, 0, 0, thumb});
    }
};

TEST_F(JournalViewerTest, TenLinesFitAndDoNotScroll) {
    // The three entries of another customer must be left out: with them there would be 13 lines
    // and something to scroll.
    entries(10, 3);
    journal.showJournal();
    const FakeWindow& viewer = ui.windows.at(JournalWindowNumber);
    EXPECT_EQ(viewer.def.title, "Kundenjournal");
    EXPECT_EQ(viewer.client.height, 10 * FakeUi::FakeLineHeight);
    EXPECT_EQ(viewer.verticalMax, 0);
    EXPECT_EQ(shownLines().size(), 10u);
    scroll(EventKind::LineDown);
    EXPECT_EQ(shownLines().front(), "Buchung 1");
}

TEST_F(JournalViewerTest, ElevenLinesScrollByOneAndClamp) {
    entries(11, 0);
    journal.showJournal();
    // The range is the lines that do not fit, 11 - 10 = 1, so a whole page down stops at 1 and
    // shows bookings 2 to 11.
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalMax, 1);
    scroll(EventKind::PageDown);
    EXPECT_EQ(shownLines().front(), "Buchung 2");
    EXPECT_EQ(shownLines().back(), "Buchung 11");
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalPos, 1);
    scroll(EventKind::VerticalThumb, 0);
    EXPECT_EQ(shownLines().front(), "Buchung 1");
    EXPECT_EQ(shownLines()[1], "Buchung 2");
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts[1].y, FakeUi::FakeLineHeight);
}

TEST_F(JournalViewerTest, MessagesForAMissingJournalOrKey) {
    // No journal has been written yet, which brings the first message; entries() then writes one
    // for the second case.
    ledger.articleFileName = "kasse.art";
    ui.answerMessageBox(1);
    journal.showJournal();
    entries(1, 0);
    // Has to follow entries(), which sets the key fields to "1".
    ledger.journalKeyFields = "0";
    ui.answerMessageBox(1);
    journal.showJournal();
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Es wurde kein Journal angelegt!");
    EXPECT_EQ(ui.messageBoxes[1].text, "Es sind keine Artikelparameter abgespeichert!");
    EXPECT_EQ(ui.messageBoxes[1].buttons, " Ok ");
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

TEST_F(JournalViewerTest, AtMost1000LinesAndAnIncompleteLastEntryIsIgnored) {
    entries(1001, 0);
    ui.answerMessageBox(1);
    journal.showJournal();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Sie haben die maximal Datenmenge|von 1000 Buchungen überschritten!"_cp1252);
    // Of the 1001 bookings 1000 are kept, and 10 fit in the window: 1000 - 10 = 990.
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalMax, 990);

    // The second key line has no booking after it, so it adds no line, not even an empty one.
    writeFile("kasse.jou", " Kunde\r\nBuchung 1\r\n Kunde\r\n");
    journal.showJournal();
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"Buchung 1"}));
}

}  // namespace
}  // namespace orv::testing
