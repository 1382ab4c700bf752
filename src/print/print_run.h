#pragma once

#include <functional>
#include <vector>

#include "print/page_layout.h"
#include "print/render_context.h"

namespace orv {

// One run of printForm from the first sheet to the last: the records of
// each range as often as the copies ask, collated, label by label across
// and down each sheet, every form page of a pass showing the same records.
// A range continues on the sheet where the previous one stopped, so the
// blocks of a mail merge fill the sheets without a gap.
class PrintRun {
public:
    // firstLabel: the place of the first sheet where the first label goes;
    // the places before it stay empty. Forms of several pages and list
    // output always begin at the top.
    // progress, when given, gets the labels done so far after each pass.
    PrintRun(RenderContext& context, int pageCount, int firstLabel = 1,
             std::function<void(long long labels)> progress = {});

    // Draws and ejects sheets until every label of the range is printed;
    // the last sheet is left open for the next range or the end of the
    // document.
    void printRange(PositionRange range, int copies);
    // The place of the last sheet where the next label would go; 1 when
    // the sheet is full.
    [[nodiscard]] int nextFreePlace() const;
    // The device lost output: nothing more is drawn, and the document
    // cannot come out whole.
    bool stopped() const { return stopped_; }

private:
    void printPass();
    void beginSheet(int page, const std::vector<PageSlot>& slots);
    void fillSheet(const std::vector<PageSlot>& slots);
    // The places of the first sheet before firstLabel stay empty; its
    // print-once fields are drawn where a full sheet has them.
    void skipFirstPlaces(const std::vector<PageSlot>& slots);
    // The next label shows the next position, back to the first after the last.
    void advance();
    [[nodiscard]] bool sheetFull() const;

    RenderContext& context_;
    const int pageCount_;
    const std::function<void(long long labels)> progress_;
    long long labelsDone_ = 0;
    const LabelGrid grid_;
    // Labels across a sheet and places on it.
    const long long columns_;
    const long long places_;
    const int labelsToSkip_;
    PositionRange range_;
    // Labels of the range times the copies: more than an int holds.
    long long totalLabels_ = 0;
    long long labelCounter_ = 1;
    bool finished_ = false;
    bool stopped_ = false;
    bool sheetBegun_ = false;
    // The place on the open sheet where the next label goes, counted from 0.
    long long place_ = 0;
};

}  // namespace orv
