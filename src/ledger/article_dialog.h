#pragma once

#include "ledger/ledger.h"
#include "platform/dialog_ui.h"
#include "platform/event.h"

// The article dialog edits copies of one article, the article-line layout
// and one account; a scroll bar under each half moves through the tables.

namespace orv {

class ArticleDialog {
public:
    ArticleDialog(DialogUi& ui, Ledger& ledger) : ui_(ui), ledger_(ledger) {}

    // Creates the window and every control; once, on first demand.
    void build();
    [[nodiscard]] bool built() const { return built_; }

    void storeArticleDialog();
    // Recomputes the current account's consolidated balance and, once the
    // dialog exists, fills it from the ledger.
    void showArticleDialog();
    void setArticleScrollBars();
    // Presses on the article and the account scroll bar.
    void onArticleScroll(const Event& event);
    void onAccountScroll(const Event& event);

private:
    void scrollTo(int& index, int capacity, const Event& event);

    DialogUi& ui_;
    Ledger& ledger_;
    bool built_ = false;
};

}  // namespace orv
