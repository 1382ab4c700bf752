/*
 * Checks the question asked when the program is ended, and which events get through to an action
 * at all. The exit tests press the end button with a numbered answer already queued, then look at
 * the files written, the finished flag and whether the data dialog is still there. The dispatch
 * tests send events that mostly must have no effect, and show this by an unchanged record position
 * or by the absence of a message box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "program_fixture.h"

namespace orv::testing {
namespace {

using ExitPromptTest = ProgramTest;

TEST_F(ExitPromptTest, AsksWithTheFiftyBlanksAndTheSixButtons) {
    ui.pressButton(DataDialogNumber, DataControl::End);
    ui.answerMessageBox(6);
    ui.runUntilIdle();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const MessageBoxCall& asked = ui.messageBoxes[0];
    EXPECT_EQ(asked.icon, MessageIcon::Exclamation);
    EXPECT_EQ(asked.text, std::string(50, ' ') + "Wollen Sie noch Daten abspeichern?");
    EXPECT_EQ(asked.buttons, "Nein|Alle|Daten|Formular|Artikel|Abbruch");
    EXPECT_EQ(asked.defaultButton, 1);
}

// One answer to the exit question, numbered from 1 in the order of
// "Nein|Alle|Daten|Formular|Artikel|Abbruch", with whether the program then ends and which files
// it must leave behind.
struct ExitCase {
    int answer;
    bool ends;
    std::set<std::string> saved;
    // GoogleTest finds this function through the argument's type and uses it to print the
    // parameter in its messages.
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << "answer " << c.answer; }
};

// ProgramTest is already a test class, so just the parameter interface is added; TestWithParam
// would bring in a second test base.
class ExitAnswerTest : public ProgramTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitAnswerTest, EachAnswerSavesItsFilesUnderTheirBareNamesHereAndEndsOrReturns) {
    // The names carry folders in both styles, with slashes and with backslashes. Saving at the end
    // keeps the last part alone, so "C:\FORM\muster.frm" is written as muster.frm in the current
    // directory.
    program.dataFile.dataFileName = "/woanders/daten/kunden.dat";
    program.form.formFileName = "C:\\FORM\\muster.frm";
    program.ledger.articleFileName = "lager.art";
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "getippt");
    ui.pressButton(DataDialogNumber, DataControl::End);
    ui.answerMessageBox(GetParam().answer);
    ui.runUntilIdle();

    // A directory iterator promises no order, so the names are compared as a set. It holds
    // whatever is in the folder, which means that a file saved by mistake fails the test as well.
    std::set<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        saved.insert(entry.path().filename().string());
    }
    EXPECT_EQ(saved, GetParam().saved);
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(program.shell.finished, GetParam().ends);
    EXPECT_EQ(ui.dialogExists(DataDialogNumber), !GetParam().ends);
    EXPECT_EQ(program.records.field(1, 1), "getippt");  // stored before the question
}

// Answers 1 and 6 both save nothing and differ in whether the program ends. Answer 2 saves all
// three files, and 3 to 5 save one each.
INSTANTIATE_TEST_SUITE_P(Answers, ExitAnswerTest,
                         ::testing::Values(ExitCase{1, true, {}},
                                           ExitCase{2, true, {"kunden.dat", "muster.frm", "lager.art"}},
                                           ExitCase{3, true, {"kunden.dat"}}, ExitCase{4, true, {"muster.frm"}},
                                           ExitCase{5, true, {"lager.art"}}, ExitCase{6, false, {}}));

TEST_F(ExitPromptTest, AFailedSaveTriesTheOthersAndACancelledOneReturnsAtOnce) {
    struct Case {
        SaveOutcome dataOutcome;
        std::vector<std::string> tried;
    };
    // A failed save does not keep the other two from being tried, but a cancelled one stops the
    // row at once. Neither lets the program end, which is also why the second case can press the
    // end button again.
    const Case cases[] = {{SaveOutcome::Failed, {"data", "form", "articles"}}, {SaveOutcome::Cancelled, {"data"}}};
    for (const Case& c : cases) {
        std::vector<std::string> saved;
        // The savers are given in the order data, form, articles. They refer to variables of this
        // pass of the loop, so they must not be called after it; the next pass sets new ones
        // before it presses the button.
        program.setExitSavers({[&] {
                                   saved.push_back("data");
                                   return c.dataOutcome;
                               },
                               [&] {
                                   saved.push_back("form");
                                   return SaveOutcome::Done;
                               },
                               [&] {
                                   saved.push_back("articles");
                                   return SaveOutcome::Done;
                               }});
        ui.pressButton(DataDialogNumber, DataControl::End);
        ui.answerMessageBox(2);
        ui.runUntilIdle();
        EXPECT_EQ(saved, c.tried);
        EXPECT_FALSE(program.shell.finished);
        EXPECT_TRUE(ui.dialogExists(DataDialogNumber));
    }
}

TEST_F(ExitPromptTest, RunReturnsZeroOnceTheProgramEnds) {
    ui.pressButton(DataDialogNumber, DataControl::End);
    // Queued before run is called, because run does not return until the program has ended.
    ui.answerMessageBox(1);
    EXPECT_EQ(program.run(), 0);
}

using DispatchTest = ProgramTest;

TEST_F(DispatchTest, WhileASearchRunsDialogButtonsAndScrollBarsAreDropped) {
    // With three records the step down would move to position 2 if it got through, so staying at 1
    // shows that it was dropped.
    fillRecords(3);
    program.search.searchRunning = true;
    ui.pressButton(DataDialogNumber, DataControl::End);
    ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, EventKind::LineDown);
    ui.runUntilIdle();
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_EQ(program.records.currentPosition, 1);
}

TEST_F(DispatchTest, ClosingADialogFromItsWindowMenuDoesNothing) {
    ui.requestClose(WindowRef::dialog(DataDialogNumber));
    ui.runUntilIdle();
    EXPECT_TRUE(ui.dialogExists(DataDialogNumber));
    EXPECT_FALSE(program.shell.finished);
}

TEST_F(DispatchTest, APressOutsideTheScrollBarMovesNothing) {
    fillRecords(3);
    // The event carries no control number, and its point lies off the scroll bar, so there is
    // nothing for the press to act on.
    Event press{EventKind::LeftPress, WindowRef::dialog(DataDialogNumber), 0, ControlUse::None, {300, 100}, 0};
    ui.queueEvent(press);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.currentPosition, 1);
}

// The scroll bar an event names moves, wherever the cursor stood; the same
// step on another control moves nothing.
TEST_F(DispatchTest, AScrollMovesTheScrollBarItNames) {
    fillRecords(3);
    const WindowRef data = WindowRef::dialog(DataDialogNumber);
    // Uses the same point as the press that moved nothing above. The control number in the event
    // decides, not the place of the cursor.
    ui.queueEvent({EventKind::LineDown, data, DataControl::RecordScrollBar, ControlUse::None, {300, 100}, 0});
    ui.runUntilIdle();
    EXPECT_EQ(program.records.currentPosition, 2);
    // The position must stay at the 2 reached before.
    ui.queueEvent({EventKind::LineDown, data, DataControl::Heading, ControlUse::None, {300, 100}, 0});
    ui.runUntilIdle();
    EXPECT_EQ(program.records.currentPosition, 2);
}

TEST_F(DispatchTest, AnUnlistedControlDoesNothing) {
    ui.pressButton(DataDialogNumber, DataControl::Heading);
    // A raw event can carry a number that no dialog lists. It must be passed over just like the
    // press on the heading, which has a number but no action.
    ui.queueEvent({EventKind::Control, WindowRef::dialog(DataDialogNumber), 999, ControlUse::ButtonPressed, {0, 0}, 0});
    ui.runUntilIdle();
    EXPECT_TRUE(ui.messageBoxes.empty());
}

}  // namespace
}  // namespace orv::testing
