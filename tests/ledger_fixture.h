/*
 * Gives tests a ledger, a record and the dialog, journal and booking that work on them, with the
 * UI and clock faked and the file system real. All of them share the same ledger and UI objects,
 * so a test changes the data directly, calls an action and reads the result back from the ledger
 * or the fake UI.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_ui.h"
#include "ledger/article_controls.h"
#include "ledger/article_dialog.h"
#include "ledger/booking.h"
#include "ledger/journal.h"
#include "platform/posix_file_system.h"
#include "platform/window_numbers.h"
#include "temporary_folder.h"

namespace orv::testing {

// A ledger with its dialog, journal and booking on the fakes, in a fresh
// current folder.
class LedgerTest : public ::testing::Test {
protected:
    void article(int row, const std::string& number, const std::string& name, const std::string& price,
                 const std::string& stock, const std::string& threshold = "") {
        Article& a = ledger.articles[row];
        a[ArticleField::ArticleNumber] = number;
        a[ArticleField::ArticleName] = name;
        a[ArticleField::UnitPrice] = price;
        a[ArticleField::Stock] = stock;
        a[ArticleField::Threshold] = threshold;
    }

    void account(int row, const std::string& number, const std::string& name, const std::string& balance) {
        Account& a = ledger.accounts[row];
        a[AccountField::AccountNumber] = number;
        a[AccountField::AccountName] = name;
        a[AccountField::Balance] = balance;
    }

    // "Buchen" on a record whose field 1 holds the text; the log is closed
    // by a press.
    void book(const std::string& text) {
        store.setField(1, 1, text);
        // The press is queued first so that it is already waiting when the booking log wants to be
        // closed.
        ui.queueEvent(
            {EventKind::LeftPress, WindowRef::window(BookingLogWindowNumber), 0, ControlUse::None, {60, 60}, 0});
        booking.runBookingActions();
    }

    const std::string& stock(int row) const { return ledger.articles[row][ArticleField::Stock]; }
    const std::string& balance(int row) const { return ledger.accounts[row][AccountField::Balance]; }

    // Members are built in this order and destroyed in reverse: the folder comes first and goes
    // last, and the ledger, store and UI exist before the objects built on them.
    TemporaryFolder folder;
    FakeUi ui;
    FakeClock clock;
    PosixFileSystem files;
    Ledger ledger;
    RecordStore store;
    ArticleDialog dialog{ui, ledger};
    Journal journal{ui, ui, files, clock, ledger, store};
    // Needs the journal and dialog above it, so it has to stay last.
    Booking booking{ui, ui, ui, ledger, store, journal, dialog};
};

}  // namespace orv::testing
