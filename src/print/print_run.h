#pragma once

#include "print/page_layout.h"
#include "print/render_context.h"

namespace orv {

// One run of printForm from the first sheet to the last: the records of
// the range as often as the copies ask, collated, label by label across
// and down each sheet, every form page of a pass showing the same records.
class PrintRun {
public:
    PrintRun(RenderContext& context, PositionRange range, int copies, int pageCount);

    // Draws and ejects sheets until every label is printed; the last sheet
    // is left open for the end of the document.
    void printSheets();

private:
    void printPass();
    void printPage(int page);
    // The next label shows the next position, back to the first after the last.
    void advance();

    RenderContext& context_;
    PositionRange range_;
    int totalLabels_;
    int pageCount_;
    int labelCounter_ = 1;
    bool finished_ = false;
};

}  // namespace orv
