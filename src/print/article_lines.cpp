/*
 * Walks through an article expression character by character and prints an article once the sign
 * after it shows that its quantity is complete. Number and quantity reach the line printer through
 * the ledger's booking fields, so both must be set before lines are printed. One printer serves
 * the whole expression and carries the line offset from article to article.
 */
#include "print/article_lines.h"

#include "print/text_expressions.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

class ArticleLinePrinter {
public:
    ArticleLinePrinter(RenderContext& context, int slot, DevicePoint at) : context_(context), slot_(slot), at_(at) {}

    // The lines of every article row whose number is the booking's.
    void printLines() {
        Ledger& ledger = context_.ledger;
        const ArticlePrintLayout& layout = ledger.layout;
        for (int row = 1; row <= ArticleCapacity; ++row) {
            const Article& article = ledger.articles[row];
            // Compared as numbers, and the search goes on after a match: two rows with the same
            // number give two lines and add both totals.
            if (parseNumber(article[ArticleField::ArticleNumber]) != ledger.bookingArticleNumber) continue;
            const double total = parseNumber(article[ArticleField::UnitPrice]) * ledger.bookingQuantity;
            context_.state.fieldValue[slot_] += total;
            top_ = context_.deviceY(at_.y + lineOffset_ * context_.state.scale.pixelsPerTenthY);
            drawRightAligned(ArticleLayoutField::QuantityX, formatNumber(ledger.bookingQuantity));
            drawRightAligned(ArticleLayoutField::UnitPriceX, article[ArticleField::UnitPrice]);
            drawRightAligned(ArticleLayoutField::NumberX, article[ArticleField::ArticleNumber]);
            if (!layout[ArticleLayoutField::NameX].empty()) {
                const int nameX = columnX(ArticleLayoutField::NameX);
                context_.canvas().drawText(nameX, top_, article[ArticleField::ArticleName]);
            }
            drawRightAligned(ArticleLayoutField::TotalX, formatNumber(total));
            // Kept between calls: with a spacing of 40 the expression's third line stands 80
            // tenths below the field.
            lineOffset_ += parseNumber(layout[ArticleLayoutField::LineSpacingY]);
        }
    }

private:
    // Columns lie on the page, not on the label: the label's offset and the
    // print-once rule do not move them.
    int columnX(int column) const {
        const DeviceScale& scale = context_.state.scale;
        return context_.deviceX(parseNumber(context_.ledger.layout[column]) * scale.pixelsPerTenthX + scale.originX);
    }

    void drawRightAligned(int column, const std::string& text) {
        // An empty layout entry leaves the column out; the total still counts in fieldValue.
        if (context_.ledger.layout[column].empty()) return;
        context_.canvas().drawTextInRect(0, top_, columnX(column), top_ + TextBoxHeight, text, TextAlignment::Right);
    }

    RenderContext& context_;
    int slot_;
    DevicePoint at_;
    double lineOffset_ = 0;  // tenths of a millimetre below the field
    int top_ = 0;
};

}  // namespace

// In "#Artikel(12*3+7)" the "*" sets quantity 3, the "+" prints article 12 and starts article 7
// with quantity 1, and the ")" prints that one. Without a ")" the last article is not printed.
void printArticleExpression(RenderContext& context, int slot, std::string_view text, DevicePoint at) {
    Ledger& ledger = context.ledger;
    ArticleLinePrinter printer(context, slot, at);
    ledger.bookingQuantity = 1;
    int q = findText(text, "(", findText(text, "#Artikel"));
    ledger.bookingArticleNumber = numberAfter(text, q);
    while (charAt(text, q) != ')' && static_cast<int>(text.size()) > q) {
        ++q;
        switch (charAt(text, q)) {
            case ')': printer.printLines(); break;
            case '*': ledger.bookingQuantity = numberAfter(text, q); break;
            case '+':
                printer.printLines();
                ledger.bookingQuantity = 1;
                ledger.bookingArticleNumber = numberAfter(text, q);
                break;
            default: break;
        }
    }
    // The last factor must not stay behind in the shared ledger; bookingArticleNumber does keep
    // the last article.
    ledger.bookingQuantity = 1;
}

}  // namespace orv
