#include "print/print_run.h"

#include "text/cp1252_literal.h"

namespace orv {

PrintRun::PrintRun(RenderContext& context, PositionRange range, int copies, int pageCount)
    : context_(context),
      range_(range),
      totalLabels_((range.last - range.first + 1) * copies),
      pageCount_(pageCount) {}

void PrintRun::printSheets() {
    context_.state.printPosition = range_.first;
    for (;;) {
        printPass();
        if (finished_) return;
        context_.canvas().endPage();
    }
}

// Every page of a pass through the form shows the labels of its first page;
// the records move on once per pass.
void PrintRun::printPass() {
    const int passPosition = context_.state.printPosition;
    const int passCounter = labelCounter_;
    const bool passFinished = finished_;
    for (int page = 1; page <= pageCount_; ++page) {
        context_.state.printPosition = passPosition;
        labelCounter_ = passCounter;
        finished_ = passFinished;
        printPage(page);
    }
}

void PrintRun::printPage(int page) {
    PrintState& state = context_.state;
    state.printedOnce.fill(false);
    if (page > 1) context_.canvas().endPage();
    state.page = page;
    const LabelGrid grid = labelGridOf(context_.form, state.scale);
    state.pitchX = grid.pitchX;
    state.pitchY = grid.pitchY;
    if (grid.listWithoutSpacing) {
        context_.alert(cp1252(u8"Bei der Listsenausgabe müssen Sie den|Parameter Zeilenabstand angeben!"), " Ok ");
        finished_ = true;
    }
    const std::vector<PageSlot> slots = slotsOfPage(context_.form, page);
    for (int row = 1; row <= grid.labelsDown && !finished_; ++row) {
        for (int column = 1; column <= grid.labelsAcross && !finished_; ++column) {
            drawLabel(context_, slots, row, column);
            advance();
        }
    }
}

void PrintRun::advance() {
    int& position = context_.state.printPosition;
    if (++position > range_.last) position = range_.first;
    if (++labelCounter_ > totalLabels_) finished_ = true;
}

}  // namespace orv
