#pragma once

#include <optional>
#include <string>

#include "files/file_origin.h"
#include "text/table.h"

// The stock-keeping book beside the records: articles, accounts, the
// placing of article lines on printed forms and the journal settings.
// Every cell is the text the user typed.

namespace orv {

constexpr int ArticleCapacity = 300;
constexpr int AccountCapacity = 50;
constexpr int ArticleFieldCount = 15;
constexpr int AccountFieldCount = 15;
constexpr int ArticleLayoutCount = 10;

namespace ArticleField {
enum : int {
    ArticleNumber = 1,
    ArticleName = 2,
    UnitPrice = 3,
    Threshold = 4,
    Stock = 5,
    AddAccount1 = 6,
    AddAccount2 = 7,
    SubAccount1 = 8,
    SubAccount2 = 9,
    AddArticle1 = 10,
    AddArticle2 = 11,
};
}  // namespace ArticleField

namespace AccountField {
enum : int {
    AccountNumber = 1,
    AccountName = 2,
    Balance = 3,
    AddFrom1 = 4,  // to 7
    Unit = 8,
    SubtractFrom1 = 9,  // to 12
    NewBalance = 13,
};
}  // namespace AccountField

namespace ArticleLayoutField {
enum : int {
    QuantityX = 1,
    UnitPriceX = 2,
    NumberX = 3,
    NameX = 4,
    TotalX = 5,
    LineSpacingY = 6,
};
}  // namespace ArticleLayoutField

using Article = Table<std::string, ArticleFieldCount>;
using Account = Table<std::string, AccountFieldCount>;
using ArticleTable = Table<Article, ArticleCapacity>;
using AccountTable = Table<Account, AccountCapacity>;
using ArticlePrintLayout = Table<std::string, ArticleLayoutCount>;

struct Ledger {
    ArticleTable articles;
    AccountTable accounts;
    ArticlePrintLayout layout;
    std::string journalSwitch;
    std::string journalKeyFields;
    std::string articleFileName;
    FileOrigin articleFileOrigin;
    // The cells' lines as the last load or save of an article file left
    // them; none before the first.
    std::optional<std::string> savedCells;
    // Bookings made since then are in the journal, but not in the article
    // file: stock and balances of the file and the journal disagree.
    bool unsavedBookings = false;
    int currentArticle = 1;
    int currentAccount = 1;
    // The booking under way; shared with the article lines of printed forms.
    double bookingArticleNumber = 0;
    double bookingQuantity = 1;

    // True when a cell holds a value or the journal is set up.
    [[nodiscard]] bool holdsEntries() const;

    friend bool operator==(const Ledger&, const Ledger&) = default;
};

}  // namespace orv
