#pragma once

#include <optional>

#include "files/value_lines.h"
#include "ledger/article_dialog.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"
#include "platform/pointer_ui.h"
#include "platform/prompt_ui.h"
#include "platform/window_ui.h"
#include "records/record_store.h"

// Booking the "#Artikel(...)" expressions of the current record: stock out
// of each article, amounts onto and off its accounts, the booking log.

namespace orv {

class Booking {
public:
    Booking(WindowUi& ui, PromptUi& prompts, PointerUi& pointer, Ledger& ledger, const RecordStore& store,
            Journal& journal, ArticleDialog& dialog)
        : ui_(ui),
          prompts_(prompts),
          pointer_(pointer),
          ledger_(ledger),
          store_(store),
          journal_(journal),
          dialog_(dialog) {}

    // "Buchen": books every expression of the current record, shows the log
    // and waits for a mouse press before it closes the log.
    // A booking whose journal entries cannot be written books nothing.
    void runBookingActions();

private:
    // Books BookingQuantity units of every article numbered BookingArticleNumber.
    void bookArticle();
    void bookExpression(const std::string& text, int start);
    void bookAccounts(const Article& article);
    void bookLinkedArticles(const Article& article);
    void log(const std::string& line);
    // The ledger the booking under way changes.
    Ledger& book() { return *staged_; }

    WindowUi& ui_;
    PromptUi& prompts_;
    PointerUi& pointer_;
    Ledger& ledger_;
    const RecordStore& store_;
    Journal& journal_;
    ArticleDialog& dialog_;
    int logLines_ = 0;
    std::optional<Ledger> staged_;
    ValueLines journalEntries_;
};

}  // namespace orv
