/*
 * Scans the editable fields of the current record for article expressions and books them on a
 * staged copy of the ledger. runBookingActions makes the copy and passes each expression to
 * bookExpression, which calls bookArticle for each finished item; that lowers the stock and goes
 * on to the linked accounts and articles. Journal entries are collected along the way, and the
 * copy replaces the ledger only once they are appended. Article number and quantity travel between
 * the methods as fields of the staged ledger, so the booking methods need staged_ to be filled.
 */
#include "ledger/booking.h"

#include "ledger/money.h"
#include "platform/window_numbers.h"
#include "text/file_words.h"
#include "text/numbers.h"
#include "text/text_primitives.h"
#include "text/translate.h"

namespace orv {
namespace {

// Ties an article cell that holds an account link to the direction of its amount: credit adds it
// to the balance, otherwise it is subtracted.
struct AccountLink {
    int field;
    bool credit;
};

constexpr AccountLink AccountLinks[] = {
    {ArticleField::AddAccount1, true},
    {ArticleField::AddAccount2, true},
    {ArticleField::SubAccount1, false},
    {ArticleField::SubAccount2, false},
};

}  // namespace

// logLines_ is both the count of lines written and the row of the next one, so it has to go back
// to 0 whenever the window is cleared.
void Booking::log(const std::string& line) {
    ui_.writeText(BookingLogWindowNumber, 0, logLines_ * ui_.lineHeight(BookingLogWindowNumber), line);
    ++logLines_;
}

void Booking::runBookingActions() {
    // A close box beside the caption, so that the log closes the way every
    // window closes.
    ui_.openWindow(BookingLogWindowNumber,
                   WindowDef{50, 50, 400, 400, tr(u8"Buchungsaktionen"), WindowCaption | WindowSystemMenu});
    ui_.clearWindow(BookingLogWindowNumber);
    logLines_ = 0;
    // The booking changes a copy of the ledger and collects its journal
    // entries; the ledger takes the copy only once the journal holds them.
    staged_ = ledger_;
    // The entries of the previous run are still held here; without the reset they would be
    // appended to the journal a second time.
    journalEntries_ = ValueLines{};
    // Only the first expression in a field is booked, as the search is not repeated behind it.
    // Positions count from 1, so 0 means no match.
    for (int f = 1; f <= EditableFieldCount; ++f) {
        const std::string& text = store_.field(store_.currentRecord, f);
        const int start = findText(text, "#Artikel");
        if (start != 0) bookExpression(text, start);
    }
    // With no entries, as when the journal is switched off, this is true as well, and the stock
    // and balance changes still take effect.
    if (journal_.appendEntries(journalEntries_)) {
        if (staged_->articles != ledger_.articles || staged_->accounts != ledger_.accounts) {
            log(tr(u8"Lagerbestand und Konten sind nur im Programm geändert;"));
            log(tr(u8"gespeichert wird mit „Speichern“ im Artikeldialog oder beim Ende."));
        }
        // The journal holds the entries now; the article file not yet.
        if (!journalEntries_.text().empty()) staged_->unsavedBookings = true;
        ledger_ = std::move(*staged_);
    }
    // After a failed append this discards the changed copy, which is what leaves the ledger as it
    // was.
    staged_.reset();
    dialog_.showArticleDialog();
    if (logLines_ > 0) log("");
    log(tr(u8"Zum Schließen: Esc, Enter oder ein Mausklick"));
    pointer_.waitForDismissal(BookingLogWindowNumber);
    ui_.closeWindow(BookingLogWindowNumber);
}

// Walks the text behind the bracket character by character. "#Artikel(12*3+7)" starts with article
// 12 and quantity 1; "*" makes the quantity 3, "+" books three of article 12 and takes up article
// 7, and ")" books one of article 7.
void Booking::bookExpression(const std::string& text, int start) {
    const int length = static_cast<int>(text.size());
    const auto after = [&](int p) { return parseNumber(midText(text, p + 1, length)); };
    const auto at = [&](int p) { return p >= 1 && p <= length ? text[static_cast<std::size_t>(p - 1)] : '\0'; };

    book().bookingQuantity = 1;
    int p = findText(text, "(", start);
    book().bookingArticleNumber = after(p);
    // A later "*" replaces an earlier one; without the closing ")" the last
    // item is left unbooked.
    while (at(p) != ')' && p < length) {
        ++p;
        switch (at(p)) {
            case ')': bookArticle(); break;
            case '*': book().bookingQuantity = after(p); break;
            case '+':
                bookArticle();
                book().bookingArticleNumber = after(p);
                break;
            default: break;
        }
    }
}

// The search does not stop at the first match: if several articles carry the number, each is
// booked with the same quantity.
void Booking::bookArticle() {
    for (int i = 1; i <= ArticleCapacity; ++i) {
        Article& article = book().articles[i];
        if (!numbered(article[ArticleField::ArticleNumber], book().bookingArticleNumber)) continue;
        article[ArticleField::Stock] = formatNumber(parseNumber(article[ArticleField::Stock]) - book().bookingQuantity);
        // The threshold is compared with the stock as stored, not with the
        // binary difference before it was written.
        const std::string& threshold = article[ArticleField::Threshold];
        // An empty threshold turns the warning off. The comparison is strict: with a threshold of
        // 5, a stock of 5 stays silent and 4 warns.
        if (!threshold.empty() && parseNumber(threshold) > parseNumber(article[ArticleField::Stock])) {
            prompts_.messageBox(MessageIcon::Exclamation,
                                tr(u8"Der Bestand des Artikels ") + article[ArticleField::ArticleName] +
                                    tr(u8"|ist unter dem Schwellwert. Neubestellung!"),
                                1, tr(u8" Ok "));
        }
        bookAccounts(article);
        bookLinkedArticles(article);
    }
    // The next item of an expression counts as one unit unless it has its own "*"; without this it
    // would inherit the quantity just booked.
    book().bookingQuantity = 1;
}

// The amount is unit price times quantity, scaled by the link's percentage if it has one. Link
// "8P50" with price 2.50 and quantity 3 gives 7.50, of which half, 3.75, moves on account 8.
void Booking::bookAccounts(const Article& article) {
    for (const AccountLink& link : AccountLinks) {
        const std::string& text = article[link.field];
        const double wanted = linkValue(text);
        if (wanted <= 0) continue;
        const double amount =
            cutToHundredths(scaledByLink(parseNumber(article[ArticleField::UnitPrice]) * book().bookingQuantity, text));
        for (Account& account : book().accounts) {
            if (!numbered(account[AccountField::AccountNumber], wanted)) continue;
            const double balance = parseNumber(account[AccountField::Balance]);
            account[AccountField::Balance] = formatNumber(link.credit ? balance + amount : balance - amount);
            // The switch governs only the journal entry; the balance has changed by now either
            // way.
            if (book().journalSwitch == FileWord::On) {
                journal_.addEntry(journalEntries_, article, account, link.credit ? " auf Konto " : " weg Konto ",
                                  book().bookingQuantity);
            }
            log(tr(u8"Verbuchung mit Konto ") + formatNumber(wanted) + tr(u8"  -  neuer Stand: ") +
                account[AccountField::Balance]);
        }
    }
}

// Linked articles gain the quantity that the booked article loses. Their own links are not
// followed, so articles that link to each other cannot set off an endless chain, and no threshold
// is checked here.
void Booking::bookLinkedArticles(const Article& article) {
    for (int field : {ArticleField::AddArticle1, ArticleField::AddArticle2}) {
        const double wanted = linkValue(article[field]);
        if (wanted <= 0) continue;
        for (Article& linked : book().articles) {
            if (!numbered(linked[ArticleField::ArticleNumber], wanted)) continue;
            linked[ArticleField::Stock] =
                formatNumber(parseNumber(linked[ArticleField::Stock]) + book().bookingQuantity);
            log(tr(u8"Verbuchung mit Artikel: ") + formatNumber(wanted) + tr(u8" neuer Stand: ") +
                linked[ArticleField::Stock]);
        }
    }
}

}  // namespace orv
