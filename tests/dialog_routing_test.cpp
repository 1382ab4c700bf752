#include <gtest/gtest.h>

#include <algorithm>

#include "program_fixture.h"

namespace orv::testing {
namespace {

using DialogRoutingTest = ProgramTest;

int count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(DialogRoutingTest, FormDialogIsBuiltOnFirstDemandAndThenOnlyShown) {
    ui.pressButton(DataDialogNumber, 309);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.dialogExists(FormDialogNumber));
    EXPECT_EQ(ui.dialogs.at(FormDialogNumber).background, DialogGrey);
    EXPECT_EQ(ui.control(FormDialogNumber, 128).def.text, "1");

    ui.type(FormDialogNumber, 212, "changed, not stored");
    ui.pressButton(DataDialogNumber, 309);
    ui.runUntilIdle();
    EXPECT_EQ(count(ui.log, "createDialog 1"), 1);
    EXPECT_EQ(count(ui.log, "showDialog 1"), 2);
    EXPECT_EQ(ui.control(FormDialogNumber, 212).def.text, "changed, not stored");
}

TEST_F(DialogRoutingTest, DatenStoresTheFormAndRefreshesTheRowCaptions) {
    ui.pressButton(DataDialogNumber, 309);
    ui.runUntilIdle();
    ui.type(FormDialogNumber, 212, "Name");
    ui.pressButton(FormDialogNumber, 306);
    ui.runUntilIdle();
    EXPECT_EQ(program.form.text(1, FieldText::Designation), "Name");
    EXPECT_EQ(shown(122), "Name");
}

TEST_F(DialogRoutingTest, TheFieldScrollBarOfTheFormDialogIsRouted) {
    ui.pressButton(DataDialogNumber, 309);
    ui.pressScrollBar(FormDialogNumber, FieldScrollBarId, EventKind::PageRight);
    ui.runUntilIdle();
    EXPECT_EQ(program.form.currentField, 20);
    EXPECT_EQ(ui.control(FormDialogNumber, 136).def.text, "Fester Text");
}

TEST_F(DialogRoutingTest, ArticleDialogFromTheFormDialogWithItsScrollBars) {
    ui.pressButton(DataDialogNumber, 309);
    ui.pressButton(FormDialogNumber, 305);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.dialogExists(ArticleDialogNumber));
    EXPECT_EQ(ui.control(ArticleDialogNumber, 126).def.text, "Nr 1");

    ui.type(ArticleDialogNumber, 201, "12");
    ui.pressScrollBar(ArticleDialogNumber, ArticleScrollBarId, EventKind::LineRight);
    ui.pressScrollBar(ArticleDialogNumber, AccountScrollBarId, EventKind::PageRight);
    ui.runUntilIdle();
    EXPECT_EQ(program.ledger.articles[1][ArticleField::ArticleNumber], "12");
    EXPECT_EQ(program.ledger.currentArticle, 2);
    EXPECT_EQ(program.ledger.currentAccount, 11);

    ui.pressButton(ArticleDialogNumber, 304);
    ui.runUntilIdle();
    EXPECT_EQ(count(ui.log, "showDialog 1"), 2);
}

TEST_F(DialogRoutingTest, BuchenStoresTheRowsAndBooksTheCurrentRecord) {
    program.ledger.articles[1][ArticleField::ArticleNumber] = "3";
    program.ledger.articles[1][ArticleField::Stock] = "10";
    ui.type(DataDialogNumber, 205, "#Artikel(3*4)");
    ui.pressButton(DataDialogNumber, 312);
    ui.pressOn(DataDialogNumber, 201);  // closes the booking log
    ui.runUntilIdle();
    EXPECT_EQ(program.records.field(1, 5), "#Artikel(3*4)");
    EXPECT_EQ(program.ledger.articles[1][ArticleField::Stock], "6");
    EXPECT_FALSE(ui.windowOpen(BookingLogWindowNumber));
}

TEST_F(DialogRoutingTest, KontoOpensTheViewerAndItsCloseBoxClosesIt) {
    program.ledger.articleFileName = "lager.art";
    program.ledger.journalKeyFields = "1";
    writeFile("lager.jou", " Meier\r\n21.12.26 1 Stift je 1 auf Konto Kasse\r\n");
    ui.type(DataDialogNumber, 201, "Meier");
    ui.pressButton(DataDialogNumber, 316);
    ui.runUntilIdle();
    ASSERT_TRUE(ui.windowOpen(JournalWindowNumber));
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts.size(), 1u);

    ui.queueEvent({EventKind::Redraw, 0, WindowRef::window(JournalWindowNumber), 0, ControlUse::None, 0, 0, 0});
    ui.runUntilIdle();
    EXPECT_EQ(ui.windows.at(JournalWindowNumber).texts.size(), 1u);

    program.search.searchRunning = true;  // window events are still served
    ui.requestClose(WindowRef::window(JournalWindowNumber));
    ui.runUntilIdle();
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

}  // namespace
}  // namespace orv::testing
