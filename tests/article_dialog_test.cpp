/*
 * Tests the article dialog against a ledger and a test user interface: what it shows, how far its
 * two scroll bars go and what it writes back. The fixture opens the dialog on the first article
 * and the first account; the tests then type, scroll or store and compare the controls with the
 * ledger. A scroll stores the controls before it shows another record, so the order of typing,
 * scrolling and checking matters.
 */
#include <gtest/gtest.h>

#include "ledger_fixture.h"
#include "platform/window_numbers.h"

namespace orv::testing {
namespace {

class ArticleDialogTest : public LedgerTest {
protected:
    ArticleDialogTest() {
        dialog.build();
        dialog.setArticleScrollBars();
        dialog.showArticleDialog();
    }

    const std::string& shown(int id) const { return ui.control(ArticleDialogNumber, id).def.text; }

    // The thumb position counts only for thumb events, the other kinds move relative to the
    // current index. A bar other than the article's goes to the account handler.
    void scroll(int bar, EventKind kind, int thumb = 0) {
        const Event event{kind, WindowRef::dialog(ArticleDialogNumber), bar, ControlUse::None, {0, 0}, thumb};
        bar == ArticleControl::ArticleScrollBar ? dialog.onArticleScroll(event) : dialog.onAccountScroll(event);
    }
};

TEST_F(ArticleDialogTest, BuiltWithItsControlsAndFilledFromTheLedger) {
    EXPECT_EQ(ui.dialogs.at(ArticleDialogNumber).def.title, "ORVANTI 1.11 Artikeldialog");
    EXPECT_EQ(ui.dialogs.at(ArticleDialogNumber).controls.size(), 66u);
    EXPECT_EQ(shown(ArticleControl::ArticleNumber), "Nr 1");
    EXPECT_EQ(shown(ArticleControl::AccountNumber), "Nr 1");
    EXPECT_EQ(ui.control(ArticleDialogNumber, ArticleControl::ArticleScrollBar).scrollMax, 300);
    EXPECT_EQ(ui.control(ArticleDialogNumber, ArticleControl::AccountScrollBar).scrollMax, 50);
    const ControlDef& journalKey = ui.control(ArticleDialogNumber, ArticleControl::JournalKey).def;
    EXPECT_EQ((std::array{journalKey.x, journalKey.y, journalKey.width}), (std::array{170, 395, 250}));
}

TEST_F(ArticleDialogTest, ScrollClampsToTheTables) {
    struct Case {
        int bar;
        int from;
        EventKind kind;
        int thumb;
        int to;
    };
    // A page is 10 records: from 5 a page right gives 15, a page left would give -5 and stops at
    // 1, and 45 plus 10 stops at the last account, 50. A dragged thumb sets the index directly.
    const Case table[] = {
        {ArticleControl::ArticleScrollBar, 300, EventKind::LineRight, 0, 300},
        {ArticleControl::ArticleScrollBar, 5, EventKind::PageLeft, 0, 1},
        {ArticleControl::ArticleScrollBar, 5, EventKind::PageRight, 0, 15},
        {ArticleControl::ArticleScrollBar, 5, EventKind::HorizontalThumb, 250, 250},
        {ArticleControl::AccountScrollBar, 45, EventKind::PageRight, 0, 50},
        {ArticleControl::AccountScrollBar, 1, EventKind::LineLeft, 0, 1},
    };
    for (const Case& c : table) {
        int& index = c.bar == ArticleControl::ArticleScrollBar ? ledger.currentArticle : ledger.currentAccount;
        index = c.from;
        // Bring the controls to the starting record first: a scroll stores what they hold, and
        // until now they hold the record of the case before.
        dialog.showArticleDialog();
        scroll(c.bar, c.kind, c.thumb);
        EXPECT_EQ(index, c.to);
        EXPECT_EQ(ui.control(ArticleDialogNumber, c.bar).scrollPos, c.to);
        EXPECT_EQ(shown(c.bar == ArticleControl::ArticleScrollBar ? ArticleControl::ArticleNumber
                                                                  : ArticleControl::AccountNumber),
                  "Nr " + std::to_string(c.to));
    }
}

TEST_F(ArticleDialogTest, ScrollingEitherBarStoresBothHalves) {
    ui.type(ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleName), "Schrauben");
    ui.type(ArticleDialogNumber, ArticleControl::layoutEdit(ArticleLayoutField::QuantityX), "150");
    ui.type(ArticleDialogNumber, ArticleControl::accountEdit(AccountField::Balance), "70");
    ui.type(ArticleDialogNumber, ArticleControl::accountEdit(AccountField::NewBalance), "typed");
    ui.type(ArticleDialogNumber, ArticleControl::JournalKey, "1,3");
    // Moving the account bar must save the article half, the layout and the journal settings too.
    // The edits of account 1 have to be stored before the index moves on, or they would land in
    // the next account.
    scroll(ArticleControl::AccountScrollBar, EventKind::LineRight);
    EXPECT_EQ(ledger.articles[1][ArticleField::ArticleName], "Schrauben");
    EXPECT_EQ(ledger.layout[ArticleLayoutField::QuantityX], "150");
    EXPECT_EQ(ledger.accounts[1][AccountField::Balance], "70");
    EXPECT_EQ(ledger.journalKeyFields, "1,3");
    EXPECT_EQ(ledger.journalSwitch, "aus");

    scroll(ArticleControl::AccountScrollBar, EventKind::LineLeft);
    EXPECT_EQ(shown(ArticleControl::accountEdit(AccountField::NewBalance)),
              "70");  // "Bestand neu" is computed, not the typed text
}

// A value longer than an edit takes, from a file, stays whole unless edited.
TEST_F(ArticleDialogTest, AStoreKeepsUneditedLongValuesWhole) {
    const std::string name(300, 'N');
    ledger.articles[1][ArticleField::ArticleName] = name;
    ledger.layout[1] = name;
    ledger.accounts[1][AccountField::AccountName] = name;
    dialog.showArticleDialog();
    // The "x" would be character 301, beyond what the edit takes, so the edit ends up with the
    // text it already showed and the store must treat it as unedited.
    ui.type(ArticleDialogNumber, ArticleControl::layoutEdit(1), name + "x");
    dialog.storeArticleDialog();
    EXPECT_EQ(ledger.articles[1][ArticleField::ArticleName], name);
    EXPECT_EQ(ledger.accounts[1][AccountField::AccountName], name);
    EXPECT_EQ(ledger.layout[1], name);  // the edit takes no more than it showed
}

TEST_F(ArticleDialogTest, TheJournalBoxShowsOnlyExactlyAn) {
    ledger.journalSwitch = "AN";
    dialog.showArticleDialog();
    EXPECT_FALSE(ui.control(ArticleDialogNumber, ArticleControl::Journal).checked);
    // The store takes the switch from the box instead of keeping the old word, so "AN", shown as
    // unticked, turns into "aus".
    dialog.storeArticleDialog();
    EXPECT_EQ(ledger.journalSwitch, "aus");
    ledger.journalSwitch = "an";
    dialog.showArticleDialog();
    EXPECT_TRUE(ui.control(ArticleDialogNumber, ArticleControl::Journal).checked);
}

}  // namespace
}  // namespace orv::testing
