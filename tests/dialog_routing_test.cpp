/*
 * Runs the program against a simulated user interface and checks that button presses, scroll steps
 * and close requests reach the dialog or window they name. The tests queue input, let runUntilIdle
 * work it off, and then look at the program's data, the controls or the interface's call log. The
 * form and article dialogs come into being when a button asks for them, so text is typed into them
 * after a run has built them. The log keeps calls in order, which lets a test check both how often
 * and in what sequence dialogs were shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "program_fixture.h"

namespace orv::testing {
namespace {

using DialogRoutingTest = ProgramTest;

// Compares whole entries, so "createDialog 1" does not also count a "createDialog 10". The cast
// turns the signed distance type of std::count into the int that the expected literals have.
int count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(DialogRoutingTest, FormDialogIsBuiltOnFirstDemandAndThenOnlyShown) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.dialogExists(FormDialogNumber));
    EXPECT_EQ(ui.dialogs.at(FormDialogNumber).background, DialogGrey);
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::SlotNumber).def.text, "1");

    // This text stands in the control alone. If the second press rebuilt the dialog or filled it
    // again from the form, the text would be gone.
    ui.type(FormDialogNumber, FormControl::Designation, "changed, not stored");
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.runUntilIdle();
    EXPECT_EQ(count(ui.log, "createDialog 1"), 1);
    EXPECT_EQ(count(ui.log, loggedCall("showDialog", FormDialogNumber)), 2);
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::Designation).def.text, "changed, not stored");
}

TEST_F(DialogRoutingTest, DatenStoresTheFormAndRefreshesTheRowCaptions) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.runUntilIdle();
    ui.type(FormDialogNumber, FormControl::Designation, "Name");
    // Leaving for the data dialog has to store the typed designation in the form before the
    // captions are drawn, because caption 1 is taken from field 1 of the form.
    ui.pressButton(FormDialogNumber, FormControl::DataDialog);
    ui.runUntilIdle();
    EXPECT_EQ(program.form.text(1, FieldText::Designation), "Name");
    EXPECT_EQ(shown(DataControl::rowCaption(1)), "Name");
}

// The open preview is brought up for the record first, so that the data
// dialog asked for ends on top of it.
TEST_F(DialogRoutingTest, DatenWithThePreviewOpenShowsTheDataDialogLast) {
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.runUntilIdle();
    // Opening the preview and the dialogs has already logged calls. Without the clear, the
    // searches below could find those older entries.
    ui.log.clear();
    ui.pressButton(FormDialogNumber, FormControl::DataDialog);
    ui.runUntilIdle();
    const auto raised = std::find(ui.log.begin(), ui.log.end(), loggedCall("raiseWindow", PreviewWindowNumber));
    ASSERT_NE(raised, ui.log.end());
    // The search starts at the raise, so a showDialog before it does not count. The match must
    // also be the last entry; if there is none, find returns end(), which differs from end() - 1.
    EXPECT_EQ(std::find(raised, ui.log.end(), loggedCall("showDialog", DataDialogNumber)), ui.log.end() - 1);
}

TEST_F(DialogRoutingTest, TheFieldScrollBarOfTheFormDialogIsRouted) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressScrollBar(FormDialogNumber, FormControl::FieldScrollBar, EventKind::PageRight);
    ui.runUntilIdle();
    EXPECT_EQ(program.form.currentField, 20);
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::FieldType).def.text, "Fester Text");
}

TEST_F(DialogRoutingTest, ArticleDialogFromTheFormDialogWithItsScrollBars) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    // Queued before the form dialog exists. Presses are delivered in order, so the dialog is built
    // by the time this one arrives.
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.dialogExists(ArticleDialogNumber));
    EXPECT_EQ(ui.control(ArticleDialogNumber, ArticleControl::ArticleNumber).def.text, "Nr 1");

    ui.type(ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleNumber), "12");
    // The scroll leaves article 1 for article 2, so the typed "12" must be stored under article 1
    // first; otherwise it would be lost or land in article 2.
    ui.pressScrollBar(ArticleDialogNumber, ArticleControl::ArticleScrollBar, EventKind::LineRight);
    ui.pressScrollBar(ArticleDialogNumber, ArticleControl::AccountScrollBar, EventKind::PageRight);
    ui.runUntilIdle();
    EXPECT_EQ(program.ledger.articles[1][ArticleField::ArticleNumber], "12");
    EXPECT_EQ(program.ledger.currentArticle, 2);
    EXPECT_EQ(program.ledger.currentAccount, 11);

    ui.pressButton(ArticleDialogNumber, ArticleControl::FormDialog);
    ui.runUntilIdle();
    EXPECT_EQ(count(ui.log, loggedCall("showDialog", FormDialogNumber)), 2);
}

TEST_F(DialogRoutingTest, BuchenStoresTheRowsAndBooksTheCurrentRecord) {
    program.ledger.articles[1][ArticleField::ArticleNumber] = "3";
    program.ledger.articles[1][ArticleField::Stock] = "10";
    // Typed into the row but not yet stored. The booking must store the row first and then book 4
    // pieces of article number 3, which takes the stock from 10 to 6.
    ui.type(DataDialogNumber, DataControl::rowEdit(5), "#Artikel(3*4)");
    ui.pressButton(DataDialogNumber, DataControl::Book);
    ui.pressOn(DataDialogNumber, DataControl::rowEdit(1));  // closes the booking log
    ui.runUntilIdle();
    EXPECT_EQ(program.records.field(1, 5), "#Artikel(3*4)");
    EXPECT_EQ(program.ledger.articles[1][ArticleField::Stock], "6");
    EXPECT_FALSE(ui.windowOpen(BookingLogWindowNumber));
}

TEST_F(DialogRoutingTest, KontoOpensTheViewerAndItsCloseBoxClosesIt) {
    // The journal is found through the article file's name, lager.art leading to lager.jou. Key
    // field 1 of the record holds "Meier", which picks the entry written under that name.
    program.ledger.articleFileName = "lager.art";
    program.ledger.journalKeyFields = "1";
    writeFile("lager.jou", " Meier\r\n21.12.26 1 Stift je 1 auf Konto Kasse\r\n");
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "Meier");
    ui.pressButton(DataDialogNumber, DataControl::Journal);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.windowOpen(JournalWindowNumber));
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts.size(), 1u);

    // A redraw has to replace what the window shows. If it added to it, the count below would be
    // 2.
    ui.queueEvent({EventKind::Redraw, WindowRef::window(JournalWindowNumber), 0, ControlUse::None, {0, 0}, 0});
    ui.runUntilIdle();
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts.size(), 1u);

    program.search.searchRunning = true;  // window events are still served
    ui.requestClose(WindowRef::window(JournalWindowNumber));
    ui.runUntilIdle();
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

}  // namespace
}  // namespace orv::testing
