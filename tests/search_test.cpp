/*
 * Runs search, filter and sort as scripted conversations with the data dialog and checks the hits,
 * the message boxes, the order of the records and the cursor. These commands wait midway for more
 * input, so a test first queues the whole conversation (button, answer to the intro, typed term,
 * closing button, further answers) and then lets it run with ui.runUntilIdle(). Answers go to the
 * boxes in the order they were given, so their number must fit the number of boxes expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

class SearchTest : public ProgramTest {
protected:
    // Records whose field 1 holds the given values, in this order.
    void records(const std::vector<std::string>& names) {
        // Record numbers start at 1 and the vector at 0, hence the shift by one when the names are
        // stored.
        fillRecords(static_cast<int>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            program.records.setField(static_cast<int>(i) + 1, 1, names[i]);
        }
        showPosition(1);
    }

    // Reads the store by record number, not through the visible list, so a sort shows up as a
    // changed order.
    std::vector<std::string> field1InOrder() const {
        std::vector<std::string> values;
        for (int r = 1; r <= program.records.recordCount; ++r) values.push_back(program.records.field(r, 1));
        return values;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const MessageBoxCall& call : ui.messageBoxes) shown.push_back(call.text);
        return shown;
    }

    // "Suchen" with a term in row 1, ended by pressing "Suchen" again.
    void search(const std::string& term) {
        // The first press opens the intro, which answer 1 accepts; only then may the term be
        // typed, because the rows now take search terms instead of record data. The boxes that
        // follow the second press are left for the test to answer.
        ui.pressButton(DataDialogNumber, DataControl::Search);
        ui.answerMessageBox(1);
        ui.typeLater(DataDialogNumber, DataControl::rowEdit(1), term);
        ui.pressButton(DataDialogNumber, DataControl::Search);
    }
};

const std::string SearchIntro =
    "Geben Sie einen oder mehrere Suchbegriffe|in den Eingabefeldern ein|und suchen Sie mit dem Button Suchen.";

TEST_F(SearchTest, StepsThroughTheHitsFromPositionOneUntilTheEnd) {
    records({"Meier", "Eis", "Beil", "Keil"});
    // Starting on the last record shows that the search does not go on from the current position.
    // The term "ei" hits records 1, 3 and 4; "Eis" is passed over because case counts. That makes
    // three prompts and then the end message.
    showPosition(4);
    search("ei");
    ui.answerMessageBox(1);  // Weitersuchen? Ja
    ui.answerMessageBox(1);
    ui.answerMessageBox(1);
    ui.answerMessageBox(1);  // Keine weiteren Daten gefunden!
    ui.runUntilIdle();

    EXPECT_EQ(texts(), (std::vector<std::string>{SearchIntro, "Weitersuchen?", "Weitersuchen?", "Weitersuchen?",
                                                 "Keine weiteren Daten gefunden!"}));
    EXPECT_EQ(ui.messageBoxes[1].buttons, " Ja |Nein");
    EXPECT_EQ(ui.messageBoxes[1].defaultButton, 2);
    EXPECT_EQ(program.records.currentPosition, 4);  // the last hit stays shown
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Keil");
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 4");
    EXPECT_EQ(program.records.searchTerms[1], "ei");
    EXPECT_FALSE(program.search.searchRunning);
}

TEST_F(SearchTest, NeinKeepsTheHitShownWithoutTheEndMessage) {
    records({"Meier", "Beil", "Keil"});
    search("ei");
    ui.answerMessageBox(1);
    // Meier is the first hit and Beil the second, so stopping here leaves position 2 shown and
    // Keil is never offered.
    ui.answerMessageBox(2);  // Nein at the second hit
    ui.runUntilIdle();
    EXPECT_EQ(texts().back(), "Weitersuchen?");
    EXPECT_EQ(program.records.currentPosition, 2);
}

TEST_F(SearchTest, NoHitLeavesTheCurrentRecordAndTheTermsAreOfferedAgain) {
    records({"Anna", "Bert", "Carl"});
    showPosition(2);
    search("zz");
    ui.answerMessageBox(1);
    ui.runUntilIdle();
    EXPECT_EQ(texts().back(), "Keine weiteren Daten gefunden!");
    EXPECT_EQ(program.records.currentPosition, 2);
    // The term was typed into this same row, so the row must be filled again from the record after
    // a search without a hit.
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Bert");

    ui.pressButton(DataDialogNumber, DataControl::Search);
    ui.answerMessageBox(2);  // Abbruch at the intro: the rows are left alone
    ui.runUntilIdle();
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Bert");
}

TEST_F(SearchTest, TheEntryShowsTheModeAndDropsTheButtonsItEndsWith) {
    records({"Anna"});
    ui.pressButton(DataDialogNumber, DataControl::Filter);
    ui.answerMessageBox(1);
    // Queued between the intro and the closing press, so it arrives while the entry is open; the
    // handler installed below looks at the dialog whenever an event is handed to it.
    ui.queueEvent({EventKind::Control,
                   WindowRef::dialog(DataDialogNumber),
                   DataControl::rowEdit(1),
                   ControlUse::TextChanged,
                   {0, 0},
                   0});
    ui.pressButton(DataDialogNumber, DataControl::End);  // "Ende" ends the entry and is not carried out
    // Inspect the dialog while the entry waits.
    bool sawMode = false;
    // Wraps the program's own event handling: it looks at the caption first and passes the event
    // on afterwards. Looking first matters, because handling the closing event puts "Nummer 1"
    // back in place of the mode.
    ui.installHandler([&, inner = std::function<void(const Event&)>(
                              [this](const Event& e) { program.handleEvent(e); })](const Event& e) {
        sawMode = sawMode || shown(DataControl::RecordNumber) == "Filterfunktion";
        inner(e);
    });
    ui.runUntilIdle();
    EXPECT_TRUE(sawMode);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);  // no exit prompt
    EXPECT_FALSE(program.shell.finished);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 1");
}

TEST_F(SearchTest, FilterShowsOnlyMatchingRecordsAndSearchSeesOnlyThose) {
    records({"Bank", "Tankstelle", "BANK", "Post"});
    ui.pressButton(DataDialogNumber, DataControl::Filter);
    ui.answerMessageBox(1);
    // "ank" occurs in Bank and Tankstelle but not in BANK, so two of the four records stay
    // visible.
    ui.typeLater(DataDialogNumber, DataControl::rowEdit(1), "ank");
    ui.pressButton(DataDialogNumber, DataControl::Load);  // ended with "Laden": no file is loaded
    ui.runUntilIdle();
    EXPECT_EQ(program.records.visibleCount, 2);
    EXPECT_EQ(program.records.filterTerms[1], "ank");
    EXPECT_TRUE(ui.fileDialogs.empty());

    // An empty term hits both records the filter left, which gives two prompts; the third answer
    // below closes the end message.
    search("");
    ui.answerMessageBox(1);
    ui.answerMessageBox(1);
    ui.answerMessageBox(1);
    ui.runUntilIdle();
    const std::vector<std::string> asked = texts();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Weitersuchen?"), 2);
}

TEST_F(SearchTest, SortByTheRowPressedInByteOrderMovingWholeRecords) {
    records({"b", "A", "a", "", "\xE4pfel", "z"});
    // Field 20 repeats the name from field 1, so a sort that moved only the key field would break
    // the pairs checked below.
    for (int r = 1; r <= 6; ++r) program.records.setField(r, 20, "listing of " + program.records.field(r, 1));
    ui.pressButton(DataDialogNumber, DataControl::Sort);
    ui.answerMessageBox(1);
    ui.pressButton(DataDialogNumber, DataControl::End);     // not a row: ignored while choosing
    ui.pressOn(DataDialogNumber, DataControl::rowEdit(1));  // row 1 chooses field 1
    ui.runUntilIdle();

    // The byte 0xE4 has to compare as unsigned to come after "z"; as a signed char it would be
    // negative and sort before "A".
    EXPECT_EQ(field1InOrder(), (std::vector<std::string>{"", "A", "a", "b", "z", "\xE4pfel"}));
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(program.records.field(r, 20), "listing of " + program.records.field(r, 1));
    }
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Bitte wählen Sie mit der Maus das Feld an|nach welchem Sie sortieren wollen."_cp1252);
    EXPECT_FALSE(program.search.searchRunning);
    EXPECT_EQ(program.records.currentPosition, 1);
    // A cross-hair while the press is awaited, the arrow after it.
    const auto& log = ui.log;
    const auto cross = std::find(log.begin(), log.end(), "cursor cross");
    ASSERT_NE(cross, log.end());
    // The cross must be set directly before the wait. Counting from that entry on, the arrow may
    // be set just once.
    EXPECT_EQ(*std::next(cross), "waitForMousePress");
    EXPECT_EQ(std::count(cross, log.end(), "cursor arrow"), 1);
    EXPECT_EQ(ui.cursorShape, CursorShape::Arrow);
}

TEST_F(SearchTest, NumbersSortAsTextAndADeclinedSortShowsTheFirstRecord) {
    records({"10", "9", "100"});
    ui.pressButton(DataDialogNumber, DataControl::Sort);
    ui.answerMessageBox(1);
    ui.pressOn(DataDialogNumber, DataControl::rowCaption(1));  // the caption of row 1
    ui.runUntilIdle();
    // Compared as text, "10" is a prefix of "100" and comes first, and "9" comes last because its
    // first character is greater than "1".
    EXPECT_EQ(field1InOrder(), (std::vector<std::string>{"10", "100", "9"}));

    // Position 3 is chosen so that the jump to the first record is visible even though the sort
    // was declined.
    showPosition(3);
    ui.pressButton(DataDialogNumber, DataControl::Sort);
    ui.answerMessageBox(2);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.currentPosition, 1);
}

}  // namespace
}  // namespace orv::testing
