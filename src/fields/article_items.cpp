/*
 * Turns an "#Artikel" expression into invoice-like lines and adds their totals to the slot's
 * value. The scan keeps the current item's number and quantity in the ledger's booking fields, and
 * addLines() reads them from there. The quantity is back at 1 afterwards, while the number stays
 * that of the last item.
 */
#include "fields/article_items.h"

#include "fields/text_expressions.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

// The lines of every article row whose number is the booking's.
void addLines(const FieldSources& sources, int slot, std::vector<ArticleLine>& lines) {
    const Ledger& ledger = sources.ledger;
    for (int row = 1; row <= ArticleCapacity; ++row) {
        const Article& article = ledger.articles[row];
        if (parseNumber(article[ArticleField::ArticleNumber]) != ledger.bookingArticleNumber) continue;
        const double total = parseNumber(article[ArticleField::UnitPrice]) * ledger.bookingQuantity;
        // Adds to what the slot already holds; nothing here resets it.
        sources.values[slot] += total;
        lines.push_back(ArticleLine{formatNumber(ledger.bookingQuantity), article[ArticleField::UnitPrice],
                                    article[ArticleField::ArticleNumber], article[ArticleField::ArticleName],
                                    formatNumber(total)});
    }
}

}  // namespace

std::vector<ArticleLine> articleLinesOf(const FieldSources& sources, int slot, std::string_view text) {
    Ledger& ledger = sources.ledger;
    std::vector<ArticleLine> lines;
    ledger.bookingQuantity = 1;
    int q = findText(text, "(", findText(text, "#Artikel"));
    ledger.bookingArticleNumber = numberAfter(text, q);
    // "#Artikel(12*3+7)" gives article 12 three times and article 7 once. The last item is added
    // only at the ")".
    while (charAt(text, q) != ')' && static_cast<int>(text.size()) > q) {
        ++q;
        switch (charAt(text, q)) {
            case ')': addLines(sources, slot, lines); break;
            case '*': ledger.bookingQuantity = numberAfter(text, q); break;
            case '+':
                // The finished item must be added before its number and quantity are overwritten.
                addLines(sources, slot, lines);
                ledger.bookingQuantity = 1;
                ledger.bookingArticleNumber = numberAfter(text, q);
                break;
            default: break;
        }
    }
    ledger.bookingQuantity = 1;
    return lines;
}

}  // namespace orv
