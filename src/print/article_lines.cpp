/*
 * Sets article lines out as a table. The ledger's print layout gives the column positions, while
 * the field's position and a running offset give the row's height. One printer serves a whole
 * expression, because the offset has to carry over from row to row.
 */
#include "print/article_lines.h"

#include "text/numbers.h"

namespace orv {

namespace {

class ArticleLinePrinter {
public:
    ArticleLinePrinter(RenderContext& context, DevicePoint at) : context_(context), at_(at) {}

    void printLine(const ArticleLine& line) {
        const ArticlePrintLayout& layout = context_.ledger.layout;
        // Set before the columns, which read top_. The offset stays in unrounded tenths, so pixel
        // rounding does not add up: with spacing 45 and 0.8 pixels per tenth, the third row starts
        // 72 pixels below the first.
        top_ = context_.deviceY(at_.y + lineOffset_ * context_.state.scale.pixelsPerTenthY);
        drawRightAligned(ArticleLayoutField::QuantityX, line.quantity);
        drawRightAligned(ArticleLayoutField::UnitPriceX, line.unitPrice);
        drawRightAligned(ArticleLayoutField::NumberX, line.number);
        if (!layout[ArticleLayoutField::NameX].empty()) {
            const int nameX = columnX(ArticleLayoutField::NameX);
            context_.canvas().drawText(nameX, top_, line.name);
        }
        drawRightAligned(ArticleLayoutField::TotalX, line.total);
        lineOffset_ += parseNumber(layout[ArticleLayoutField::LineSpacingY]);
    }

private:
    // Columns lie on the page, not on the label: the label's offset and the
    // print-once rule do not move them.
    int columnX(int column) const {
        const DeviceScale& scale = context_.state.scale;
        // For example, 500 tenths at 0.8 pixels with an origin of 20 gives 420, before deviceX.
        return context_.deviceX(parseNumber(context_.ledger.layout[column]) * scale.pixelsPerTenthX + scale.originX);
    }

    void drawRightAligned(int column, const std::string& text) {
        // An empty layout entry leaves the column out.
        if (context_.ledger.layout[column].empty()) return;
        context_.canvas().drawTextInRect(0, top_, columnX(column), top_ + TextBoxHeight, text, TextAlignment::Right);
    }

    RenderContext& context_;
    DevicePoint at_;
    double lineOffset_ = 0;  // tenths of a millimetre below the field
    int top_ = 0;
};

}  // namespace

void printArticleLines(RenderContext& context, const std::vector<ArticleLine>& lines, DevicePoint at) {
    ArticleLinePrinter printer(context, at);
    for (const ArticleLine& line : lines) printer.printLine(line);
}

}  // namespace orv
