/*
 * Exercises booking end to end on in-memory article and account rows. A text such as
 * "#Artikel(12*3+7)" is split into items, each item lowers its article's stock, and the links in
 * the article row carry the amount on to accounts and the quantity to other articles. The tests
 * seed rows first, then book, then compare the stored strings, so number formatting is checked
 * along with the arithmetic. User interface calls are scripted: events and message box answers are
 * queued before the booking that consumes them. Further tests cover the log window, the stock
 * threshold, the journal file and the separate computation of new balances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ledger/account_balance.h"
#include "ledger/money.h"
#include "ledger_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using BookingTest = LedgerTest;

TEST_F(BookingTest, ExpressionsBookEachItemWithItsQuantity) {
    struct Case {
        const char* expression;
        const char* stock12;
        const char* stock7;
    };
    const Case table[] = {
        {"Rechnung #Artikel(12*3+7) danke", "97", "99"},
        {"#Artikel(12*2*3)", "97", "100"},  // a later "*" replaces an earlier one
        {"#Artikel(12+7", "99", "100"},     // without ")" the last item stays unbooked
        {"#Artikel(12*-2)", "102", "100"},
        {"#Artikel 12", "100", "100"},  // no "(": nothing found to book
    };
    // Both rows are filled again on each pass, so every expected stock counts from 100 and does
    // not depend on the case before. In the first case "12*3" takes 3 from article 12, and "7"
    // without a quantity takes 1 from article 7. A negative quantity adds to the stock: 100 - (-2)
    // = 102.
    for (const Case& c : table) {
        article(1, "12", "Schrauben", "0.25", "100");
        article(2, "7", "Muttern", "0.1", "100");
        book(c.expression);
        EXPECT_EQ(stock(1), c.stock12) << c.expression;
        EXPECT_EQ(stock(2), c.stock7) << c.expression;
        // The quantity is shared ledger state. It has to be back at 1 after a booking, even after
        // "12*-2" or an unclosed parenthesis, or the next item without "*" would inherit it.
        EXPECT_EQ(ledger.bookingQuantity, 1);
    }
}

TEST_F(BookingTest, TheLogOpensAndIsDismissedEvenWithoutAnExpression) {
    book("kein Artikel");
    // Comparing the whole list fixes the order and also rules out extra window calls when there is
    // nothing to book.
    EXPECT_EQ(ui.log, (std::vector<std::string>{loggedCall("openWindow", BookingLogWindowNumber),
                                                loggedCall("waitForDismissal", BookingLogWindowNumber),
                                                loggedCall("closeWindow", BookingLogWindowNumber)}));
}

TEST_F(BookingTest, TheLogHasACloseBoxThatDismissesIt) {
    store.setField(1, 1, "kein Artikel");
    // The close request must be queued before the booking runs, because the log waits for its
    // dismissal inside that call.
    ui.queueEvent({EventKind::CloseRequest, WindowRef::window(BookingLogWindowNumber), 0, ControlUse::None, {0, 0}, 0});
    booking.runBookingActions();
    EXPECT_FALSE(ui.windowOpen(BookingLogWindowNumber));
    EXPECT_EQ(ui.log, (std::vector<std::string>{loggedCall("openWindow", BookingLogWindowNumber),
                                                loggedCall("waitForDismissal", BookingLogWindowNumber),
                                                loggedCall("closeWindow", BookingLogWindowNumber)}));
}

// Below what was booked, the log says how it closes.
TEST_F(BookingTest, TheLogSaysHowItCloses) {
    article(1, "5", "Lampe", "10", "10");
    ledger.articles[1][ArticleField::AddAccount1] = "2";
    account(1, "2", "Kasse", "100");
    std::vector<std::string> shown;
    store.setField(1, 1, "#Artikel(5)");
    // The step runs while the log waits, which is the moment to copy its lines: once the booking
    // returns, the window's entry is gone from ui.windows.
    ui.queueStep([&]() -> std::optional<Event> {
        for (const WrittenText& line : ui.windows.at(BookingLogWindowNumber).texts) shown.push_back(line.text);
        return Event{
            EventKind::CloseRequest, WindowRef::window(BookingLogWindowNumber), 0, ControlUse::None, {0, 0}, 0};
    });
    booking.runBookingActions();
    // Stops the test here if there are too few lines, since front() and end() - 2 below would
    // otherwise reach outside the vector.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "Verbuchung mit Konto 2  -  neuer Stand: 110");
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
              (std::vector<std::string>{"", u8"Zum Schließen: Esc, Enter oder ein Mausklick"_cp1252}));
}

TEST_F(BookingTest, AccountLinksMoveAmountsCutToHundredths) {
    article(1, "5", "Lampe", "9.99", "10");
    // "2P10" sends 10 percent of the amount to account 2, while the plain "3" takes the full
    // amount from account 3. Two lamps at 9.99 make 19.98, so account 3 goes from 50 to 30.02.
    ledger.articles[1][ArticleField::AddAccount1] = "2P10";
    ledger.articles[1][ArticleField::SubAccount1] = "3";
    account(1, "2", "Kasse", "100");
    account(2, "3", "Lager", "50");
    book("#Artikel(5*2)");
    EXPECT_EQ(balance(1), "101.99");  // floor(19.98 / 100 * 10 * 100) / 100 = 1.99
    EXPECT_EQ(balance(2), "30.02");
    ASSERT_EQ(ui.windows.count(BookingLogWindowNumber), 0u);
}

TEST_F(BookingTest, BinaryFractionsDoNotLoseAHundredth) {
    struct Case {
        double amount;
        double cut;
    };
    // The cut goes downwards, not towards zero: -1.998 becomes -2.0. A bare floor(x * 100) is not
    // enough, as 0.29 * 100 is slightly below 29 in binary and would give 0.28. The tolerance that
    // repairs this must stay small, because 1000000.0099 still has to drop to 1000000.
    const Case table[] = {{0.29, 0.29},
                          {0.29 * 3, 0.87},
                          {1.15, 1.15},
                          {1.998, 1.99},
                          {-1.998, -2.0},
                          {-0.29, -0.29},
                          {19.98 / 100 * 10, 1.99},
                          {1e6 + 0.07, 1e6 + 0.07},
                          {1000000.0099, 1000000},
                          {-1000000.0099, -1000000.01},
                          {12345678.999, 12345678.99},
                          {1e12 + 0.29, 1e12 + 0.29}};
    for (const Case& c : table) EXPECT_DOUBLE_EQ(cutToHundredths(c.amount), c.cut) << c.amount;

    article(1, "1", "Stift", "0.29", "3");
    ledger.articles[1][ArticleField::AddAccount1] = "1";
    account(1, "1", "Kasse", "0");
    book("#Artikel(1)");
    EXPECT_EQ(balance(1), "0.29");
}

TEST_F(BookingTest, ThresholdAlertOnlyBelowTheThreshold) {
    // Stock 6 with threshold 5: the first booking reaches 5, which equals the threshold and raises
    // no box. The second reaches 4 and does.
    article(1, "4", "Papier", "1", "6", "5");
    book("#Artikel(4)");
    EXPECT_EQ(stock(1), "5");
    EXPECT_TRUE(ui.messageBoxes.empty());
    ui.answerMessageBox(1);
    book("#Artikel(4)");
    EXPECT_EQ(stock(1), "4");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Der Bestand des Artikels Papier|ist unter dem Schwellwert. Neubestellung!");
}

TEST_F(BookingTest, TheThresholdIsComparedWithTheStockAsStored) {
    article(1, "4", "Papier", "1", "0.3", "0.2");
    book("#Artikel(4*0.1)");  // 0.3 - 0.1 is just below 0.2 in binary
    EXPECT_EQ(stock(1), "0.2");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(BookingTest, ABookingWhoseJournalCannotBeWrittenBooksNothing) {
    article(1, "1", "Schrauben", "0.25", "10");
    article(2, "2", "Muttern", "0.1", "10");
    ledger.articles[1][ArticleField::AddAccount1] = "1";
    ledger.articles[1][ArticleField::AddArticle1] = "2";
    account(1, "1", "Kasse", "5");
    ledger.articleFileName = "lager.art";
    ledger.journalSwitch = "an";
    ledger.journalKeyFields = "2";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string reason;
    };
    // The two cases fail for different reasons, one at the file itself and one in the text to be
    // written; the line feed gets in through field 2, which journalKeyFields names. In both,
    // stocks and balance must stay as they were, although a booking of two would otherwise lower
    // article 1 to 8 and add 0.50 to the account.
    const Case cases[] = {
        {"a folder in the journal's place", [] { std::filesystem::create_directory("lager.jou"); },
         "Unter diesem Namen gibt es einen Ordner."},
        {"a line feed in the customer key", [this] { store.setField(1, 2, u8"Müller\nHamburg"_cp1252); },
         u8"Ein Wert der Buchung enthält einen Zeilenumbruch."_cp1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Boxes from the previous case would otherwise count towards the expected single one.
        ui.messageBoxes.clear();
        ui.answerMessageBox(1);
        book("#Artikel(1*2)");
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text,
                  "Das Journal lager.jou konnte nicht geschrieben werden:|" + c.reason + "|Es wurde nichts gebucht.");
        EXPECT_EQ(stock(1), "10");
        EXPECT_EQ(stock(2), "10");
        EXPECT_EQ(balance(1), "5");
        std::filesystem::remove("lager.jou");
    }
    EXPECT_FALSE(std::filesystem::exists("lager.jou"));
}

TEST_F(BookingTest, NumbersAreReadAsNumbers) {
    article(1, "", "leer", "1", "0");      // number 0 matches rows without a leading number
    article(2, "9", "A", "12,50", "007");  // "12,50" is 12; "007" becomes 6
    article(3, "9", "B", "1", "1");        // two rows of one number are both booked
    ledger.articles[2][ArticleField::AddAccount1] = "1";
    ledger.articles[2][ArticleField::AddArticle1] = "9";
    account(1, "1", "Kasse", "");
    // The "+" before ")" leaves an empty second item, which is booked as number 0 with quantity 1.
    // That is why row 1 and the unfilled row 4 both end at -1. The empty balance of account 1
    // counts as 0 and receives 12.
    book("#Artikel(9+)");
    EXPECT_EQ(stock(2), "7");  // 7 - 1, then +1 from the link to itself
    EXPECT_EQ(stock(3), "1");  // 1 - 1, then +1 from row 2's link
    EXPECT_EQ(balance(1), "12");
    EXPECT_EQ(stock(1), "-1");
    EXPECT_EQ(ledger.articles[4][ArticleField::Stock], "-1");  // empty rows are booked too
}

TEST_F(BookingTest, NewBalanceAddsAndSubtractsLinkedBalances) {
    account(1, "1", "Summe", "10");
    account(2, "2", "Bank", "200");
    account(3, "3", "Kasse", "33.333");
    Account& sum = ledger.accounts[1];
    sum[AccountField::AddFrom1] = "2P50";
    sum[AccountField::AddFrom1 + 1] = "1";  // itself, by its balance
    sum[AccountField::SubtractFrom1] = "3";
    // Each linked balance is cut before it is added or subtracted: 33.333 goes in as 33.33.
    // Cutting just the final sum of 86.667 would give 86.66. The link to itself takes the old
    // balance of 10, not the new one being built up.
    computeNewBalance(ledger);
    EXPECT_EQ(sum[AccountField::NewBalance], "86.67");  // 10 + 100 + 10 - 33.33
}

TEST_F(BookingTest, JournalEntriesForEachAccountWhenSwitchedOn) {
    article(1, "1", "Schrauben", "0.25", "10");
    ledger.articles[1][ArticleField::AddAccount1] = "1";
    ledger.articles[1][ArticleField::SubAccount1] = "2";
    account(1, "1", "Kasse", "0");
    account(2, "2", "Lager", "0");
    ledger.articleFileName = "lager.art";
    ledger.journalKeyFields = "2";
    store.setField(1, 2, u8"Müller"_cp1252);

    // With the switch at "aus" the booking leaves no journal, so the file compared below holds the
    // second booking alone.
    ledger.journalSwitch = "aus";
    book("#Artikel(1*3)");
    EXPECT_FALSE(files.exists("lager.jou"));

    ledger.journalSwitch = "an";
    book("#Artikel(1*3)");
    // The journal name is the article file's name with the ending "jou". One booking writes an
    // entry per linked account, "auf" for the one added to and "weg" for the one subtracted from.
    // An entry is the key field's line followed by the booking line, both ended by "\r\n".
    EXPECT_EQ(readFile("lager.jou"),
              u8" Müller\r\n21.12.26 3 Schrauben je 0.25 auf Konto Kasse\r\n"
              u8" Müller\r\n21.12.26 3 Schrauben je 0.25 weg Konto Lager\r\n"_cp1252);
}

}  // namespace
}  // namespace orv::testing
