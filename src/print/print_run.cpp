#include "print/print_run.h"

#include <algorithm>

#include "text/cp1252_literal.h"
#include "text/file_words.h"

namespace orv {

// Members are initialised in the order the class declares them, so grid_ must stay declared before
// columns_ and places_, which are computed from it.
PrintRun::PrintRun(RenderContext& context, int pageCount, int firstLabel,
                   std::function<void(long long labels)> progress)
    : context_(context),
      pageCount_(pageCount),
      progress_(std::move(progress)),
      grid_(labelGridOf(context.form, context.state.scale)),
      columns_(columnsOf(grid_)),
      places_(sheetPlacesOf(context.form, context.state.scale, grid_, pageCount)),
      labelsToSkip_(std::clamp(firstLabel, 1, firstLabelPlaces(context.form, pageCount)) - 1) {}

void PrintRun::printRange(PositionRange range, int copies) {
    range_ = range;
    totalLabels_ = (static_cast<long long>(range.last) - range.first + 1) * copies;
    labelCounter_ = 1;
    finished_ = false;
    context_.state.printPosition = range.first;
    while (!finished_ && !stopped_) printPass();
}

// Every page of a pass through the form shows the labels of its first page;
// the records move on once per pass. A one-page form's pass goes on on the
// open sheet while it has empty places.
void PrintRun::printPass() {
    const int passPosition = context_.state.printPosition;
    const long long passCounter = labelCounter_;
    for (int page = 1; page <= pageCount_ && !stopped_; ++page) {
        context_.state.printPosition = passPosition;
        labelCounter_ = passCounter;
        finished_ = false;
        const std::vector<PageSlot> slots = slotsOfPage(context_.form, page);
        if (pageCount_ > 1 || sheetFull()) beginSheet(page, slots);
        fillSheet(slots);
    }
    labelsDone_ += labelCounter_ - passCounter;
    if (progress_) progress_(labelsDone_);
}

int PrintRun::nextFreePlace() const { return sheetFull() ? 1 : static_cast<int>(place_) + 1; }

bool PrintRun::sheetFull() const { return !sheetBegun_ || place_ >= places_; }

void PrintRun::beginSheet(int page, const std::vector<PageSlot>& slots) {
    PrintState& state = context_.state;
    const bool firstSheet = !sheetBegun_;
    if (!firstSheet) {
        context_.canvas().endPage();
        // A sheet is where the device writes: a full disk ends the job at
        // the first sheet it could not take, not after millions of labels.
        if (context_.canvas().outputLost()) {
            stopped_ = true;
            return;
        }
    }
    sheetBegun_ = true;
    state.printedOnce.fill(false);
    state.pageCopies.startPage();
    state.page = page;
    state.pitchX = grid_.pitchX;
    state.pitchY = grid_.pitchY;
    place_ = 0;
    if (firstSheet && labelsToSkip_ > 0) skipFirstPlaces(slots);
}

void PrintRun::skipFirstPlaces(const std::vector<PageSlot>& slots) {
    std::vector<PageSlot> once;
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(once),
                 [this](const PageSlot& placed) { return printsOnce(context_.form, placed.slot); });
    drawLabel(context_, once, 1, 1);
    // With firstLabel 4 the next place is 3, which on two columns is row 2, column 2.
    place_ = labelsToSkip_;
}

void PrintRun::fillSheet(const std::vector<PageSlot>& slots) {
    while (!finished_ && !stopped_ && place_ < places_) {
        const int row = static_cast<int>(place_ / columns_) + 1;
        const int column = static_cast<int>(place_ % columns_) + 1;
        drawLabel(context_, slots, row, column);
        ++place_;
        advance();
    }
}

void PrintRun::advance() {
    int& position = context_.state.printPosition;
    if (++position > range_.last) position = range_.first;
    if (++labelCounter_ > totalLabels_) finished_ = true;
}

}  // namespace orv
