/*
 * Checks the journal at two levels: the functions that derive its file name and key line are
 * called directly, while the viewer is run against a fake UI and real files in a temporary folder.
 * A viewer test writes kasse.jou, points the ledger at it, puts the customer in field 1 of the
 * record and calls showJournal. It then reads the outcome from the fake window's texts and scroll
 * range and from the recorded message boxes. Answers to message boxes are queued before the call
 * that raises them. The last test swaps the file system for one that generates its journal on
 * demand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ledger_fixture.h"
#include "platform/window_numbers.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

TEST(JournalNamesTest, FileNameAndKeyLine) {
    EXPECT_EQ(journalFileName("C:\\LAGER\\MAI.ART"), "C:\\LAGER\\MAI.jou");
    // With no ending to replace, the name stays whole and jou is appended without a dot.
    EXPECT_EQ(journalFileName(""), "jou");
    EXPECT_EQ(journalFileName("ab"), "abjou");

    RecordStore store;
    store.setField(1, 1, u8"Müller"_cp1252);
    store.setField(1, 3, "Hamburg");
    struct Case {
        const char* keyFields;
        const char* key;
    };
    // The first position of the list puts a space before its value, later ones put " - ". A number
    // that is no field adds neither text nor separator but still uses up its position, so "0,3"
    // gives " - Hamburg" without the extra leading space. Field 2 is valid but unset and leaves
    // just its space.
    const Case table[] = {{"1,3", u8" Müller - Hamburg"_cp1252},
                          {"0,3", " - Hamburg"},
                          {"2", " "},
                          {"", ""},
                          {"x", ""},
                          {"21,1", u8" - Müller"_cp1252},
                          {"1,-4,3", u8" Müller - Hamburg"_cp1252}};
    for (const Case& c : table) EXPECT_EQ(journalKeyLine(c.keyFields, store), c.key) << c.keyFields;
}

TEST(JournalNamesTest, TheJournalLivesInTheFolderTheArticleFileCameFrom) {
    Ledger ledger;
    ledger.articleFileName = "lager.art";
    EXPECT_EQ(journalPath(ledger), "lager.jou");  // nothing loaded: the current folder
    ledger.articleFileOrigin.path = "/daten/lager.art";
    EXPECT_EQ(journalPath(ledger), "/daten/lager.jou");
    ledger.articleFileName = "/daten/LAGER.ART";
    ledger.articleFileOrigin.path = "/daten/LAGER.ART";
    // Only the ending changes: the upper-case name is kept and the new ending is lower case.
    EXPECT_EQ(journalPath(ledger), "/daten/LAGER.jou");
    // A backslash in a name here is no separator.
    ledger.articleFileName = "/daten/alt\\lager.art";
    ledger.articleFileOrigin.path = "/daten/alt\\lager.art";
    EXPECT_EQ(journalPath(ledger), "/daten/alt\\lager.jou");
}

class JournalViewerTest : public LedgerTest {
protected:
    // Each entry is two lines, a key line with its leading space and a booking. Key field 1
    // holding "Kunde" yields the key line " Kunde", so just the first group matches; the others
    // stand after it in the file.
    void entries(int matching, int others) {
        std::string content;
        for (int i = 1; i <= matching; ++i) content += " Kunde\r\nBuchung " + std::to_string(i) + "\r\n";
        for (int i = 1; i <= others; ++i) content += " Andere\r\nfremd\r\n";
        writeFile("kasse.jou", content);
        ledger.articleFileName = "kasse.art";
        ledger.journalKeyFields = "1";
        store.setField(1, 1, "Kunde");
    }

    // Texts come in the order they were drawn, so front and back are the top and bottom rows in
    // view.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines;
        for (const WrittenText& t : ui.windows.at(JournalWindowNumber).texts) lines.push_back(t.text);
        return lines;
    }

    // Hands the event straight to the journal, bypassing the event queue. The thumb position is
    // given for VerticalThumb; the line and page steps leave it at 0.
    void scroll(EventKind kind, int thumb = 0) {
        journal.onViewerScroll({kind, WindowRef::window(JournalWindowNumber), 0, ControlUse::None, {0, 0}, thumb});
    }
};

TEST_F(JournalViewerTest, TenLinesFitAndDoNotScroll) {
    entries(10, 3);
    journal.showJournal();
    const FakeWindow& viewer = ui.windows.at(JournalWindowNumber);
    EXPECT_EQ(viewer.def.title, "Kundenjournal: Kunde");
    EXPECT_EQ(viewer.client.height, 10 * FakeUi::FakeLineHeight);
    // The range is the matching entries less the ten visible rows, here 10 - 10 = 0. The three
    // foreign entries do not count, and LineDown has nowhere to go.
    EXPECT_EQ(viewer.verticalMax, 0);
    EXPECT_EQ(shownLines().size(), 10u);
    scroll(EventKind::LineDown);
    EXPECT_EQ(shownLines().front(), "Buchung 1");
}

TEST_F(JournalViewerTest, ElevenLinesScrollByOneAndClamp) {
    entries(11, 0);
    journal.showJournal();
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalMax, 1);
    // Eleven entries leave one scroll position, so a whole page down stops at 1 and shows bookings
    // 2 to 11.
    scroll(EventKind::PageDown);
    EXPECT_EQ(shownLines().front(), "Buchung 2");
    EXPECT_EQ(shownLines().back(), "Buchung 11");
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalPos, 1);
    scroll(EventKind::VerticalThumb, 0);
    EXPECT_EQ(shownLines().front(), "Buchung 1");
    EXPECT_EQ(shownLines()[1], "Buchung 2");
    // Scrolling redraws from the top of the window: the second row sits one line height down,
    // whatever was shown before.
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts[1].y, FakeUi::FakeLineHeight);
}

// The caption names the customer, and the open viewer shown again for
// another customer follows.
TEST_F(JournalViewerTest, TheCaptionNamesTheCustomerWhoseBookingsItShows) {
    entries(2, 3);
    journal.showJournal();
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).def.title, "Kundenjournal: Kunde");
    // The file stays as it is; the key line is built from the record anew at each call, so
    // changing field 1 is enough to select the other entries.
    store.setField(1, 1, "Andere");
    journal.showJournal();
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).def.title, "Kundenjournal: Andere");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"fremd", "fremd", "fremd"}));
}

TEST_F(JournalViewerTest, MessagesForAMissingJournalOrKey) {
    ledger.articleFileName = "kasse.art";
    ui.answerMessageBox(1);
    journal.showJournal();
    entries(1, 0);
    // This has to follow entries(), which sets the key fields to "1". Field 0 adds nothing to the
    // key line, so the journal exists but there is no key to look for.
    ledger.journalKeyFields = "0";
    ui.answerMessageBox(1);
    journal.showJournal();
    // The indexing below needs both boxes, so the test ends here if one is lacking.
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Es wurde kein Journal angelegt!");
    EXPECT_EQ(ui.messageBoxes[1].text, "Es sind keine Artikelparameter abgespeichert!");
    EXPECT_EQ(ui.messageBoxes[1].buttons, " Ok ");
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

TEST_F(JournalViewerTest, AtMost1000Lines) {
    entries(1001, 0);
    ui.answerMessageBox(1);
    journal.showJournal();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Sie haben die maximal Datenmenge|von 1000 Buchungen überschritten!"_cp1252);
    // The viewer still opens after the message, with 1000 entries kept: 1000 - 10 rows = 990.
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalMax, 990);
}

// A line that belongs to no entry is passed over, the entries after it are
// read as they were written, and the user hears of the first such line.
TEST_F(JournalViewerTest, ADamagedJournalIsReadOnFromTheNextKeyLine) {
    // Wanted for the ledger names and the key; each case below overwrites the empty journal.
    entries(0, 0);
    const struct {
        const char* name;
        const char* content;
        std::vector<std::string> shown;
        int damagedLine;  // 0: not damaged
    } table[] = {
        {"a lost key line", " Kunde\r\nalt\r\nfremd\r\n Kunde\r\nneu\r\n", {"alt", "neu"}, 3},
        {"a lost booking line", " Kunde\r\nalt\r\n Andere\r\n Kunde\r\nneu\r\n", {"alt", "neu"}, 3},
        {"the customer's booking lost", " Kunde\r\n Andere\r\nfremd\r\n Kunde\r\nneu\r\n", {"neu"}, 1},
        {"a last key line alone", " Kunde\r\nalt\r\n Kunde\r\n", {"alt"}, 3},
        {"the first damage only", "fremd\r\n Kunde\r\nalt\r\nfremd\r\n Andere\r\n", {"alt"}, 1},
        {"no final line end", " Kunde\r\nalt\r\n Kunde\r\nneu", {"alt", "neu"}, 0},
        {"line feeds alone", " Kunde\nalt\n Kunde\nneu\n", {"alt", "neu"}, 0},
        {"a booking without key fields", "\r\nohne\r\n Kunde\r\nneu\r\n", {"neu"}, 0},
    };
    for (const auto& c : table) {
        writeFile("kasse.jou", c.content);
        ui.messageBoxes.clear();
        // Queued just for the damaged cases, so that no unused answer is left for a later one.
        if (c.damagedLine != 0) ui.answerMessageBox(1);
        journal.showJournal();
        EXPECT_EQ(shownLines(), c.shown) << c.name;
        ASSERT_EQ(ui.messageBoxes.size(), c.damagedLine != 0 ? 1u : 0u) << c.name;
        if (c.damagedLine == 0) continue;
        EXPECT_EQ(ui.messageBoxes[0].text, "Das Journal kasse.jou ist in Zeile " + std::to_string(c.damagedLine) +
                                               u8" beschädigt:|dort fehlt einer Buchung die Kundenzeile|oder "
                                               u8"einer Kundenzeile die Buchung."_cp1252)
            << c.name;
        EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    }
}

// A journal of 100 MB that is made up as it is read: entries of 29 bytes,
// every 4000th one the customer's. Reading it whole would fail the test.
class GeneratedJournal : public PosixFileSystem {
public:
    // 3,600,000 / 4000 gives the customer 900 entries, below the limit of 1000, so no message box
    // is due.
    static constexpr std::uint64_t Entries = 3'600'000;
    static constexpr std::uint64_t CustomerEvery = 4000;
    // 7 for the key line, 8 for "Buchung ", 10 digits and two line ends of 2. The fixed length is
    // what lets readPart find an entry from a byte offset, so entry() must keep to it.
    static constexpr std::uint64_t EntryBytes = 29;
    static constexpr const char* Name = "kasse.jou";

    static std::string entry(std::uint64_t index) {
        std::string number = std::to_string(index);
        // The subtraction is unsigned, so the index may have at most ten digits.
        number.insert(0, 10 - number.size(), '0');
        return std::string(index % CustomerEvery == CustomerEvery - 1 ? " Kunde1" : " Andere") + "\r\nBuchung " +
               number + "\r\n";
    }

    bool exists(const std::string& path) const override { return path == Name || PosixFileSystem::exists(path); }
    FileContent readAll(const std::string& path, std::size_t sizeLimit) const override {
        // The failure is recorded without ending the test; the call then goes on to the real file
        // system.
        if (path == Name) ADD_FAILURE() << "the whole journal was read";
        return PosixFileSystem::readAll(path, sizeLimit);
    }
    FileContent readPart(const std::string& path, std::uint64_t offset, std::size_t length) const override {
        if (path != Name) return PosixFileSystem::readPart(path, offset, length);
        largestPiece = std::max(largestPiece, length);
        const std::uint64_t end = std::min(offset + length, Entries * EntryBytes);
        std::string piece;
        // Builds just the entries that touch the range. Offset 30 with length 10 ends at 40: entry
        // 1 covers bytes 29 to 57, one byte is skipped, and ten are returned.
        for (std::uint64_t index = offset / EntryBytes; index * EntryBytes < end; ++index) piece += entry(index);
        const std::uint64_t skipped = offset - offset / EntryBytes * EntryBytes;
        // At or past the end the result is empty; without the test, end - offset would wrap
        // around.
        return {offset >= end ? std::string() : piece.substr(skipped, end - offset), {}};
    }

    // Mutable because readPart is const.
    mutable std::size_t largestPiece = 0;
};

TEST_F(JournalViewerTest, AJournalOfAnyLengthIsReadPieceByPiece) {
    GeneratedJournal generated;
    Journal viewer{ui, ui, generated, clock, ledger, store};
    ledger.articleFileName = "kasse.art";
    ledger.journalKeyFields = "1";
    store.setField(1, 1, "Kunde1");
    viewer.showJournal();
    EXPECT_TRUE(ui.messageBoxes.empty());
    // Only the customer's entries are kept, and the file comes in pieces.
    constexpr int CustomerEntries = GeneratedJournal::Entries / GeneratedJournal::CustomerEvery;
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).verticalMax, CustomerEntries - JournalViewerRows);
    EXPECT_LE(generated.largestPiece, std::size_t{1} << 20);
    EXPECT_EQ(shownLines().front(), "Buchung 0000003999");
    // The thumb is set to 900, beyond the maximum of 890, and is held there, so the last customer
    // entry, index 3599999, is the bottom row.
    viewer.onViewerScroll({EventKind::VerticalThumb,
                           WindowRef::window(JournalWindowNumber),
                           0,
                           ControlUse::None,
                           {0, 0},
                           CustomerEntries});
    EXPECT_EQ(shownLines().back(), "Buchung 0003599999");
}

}  // namespace
}  // namespace orv::testing
