#pragma once

#include <optional>
#include <vector>

#include "form/form_model.h"
#include "platform/printing.h"
#include "print/device_scale.h"
#include "print/render_context.h"

// How the records and the form's slots are laid out on the sheets.

namespace orv {

// Positions in the visible list; first is 0 when nothing can be printed.
struct PositionRange {
    int first = 0;
    int last = 0;
};
PositionRange positionRange(const PrintRequest& request, int visibleCount, int currentPosition);

// Pages of the form, 1 to 9, from its largest coordinate.
int pageCountOf(const FormModel& form);
// A slot with a coordinate beyond the last page a form can have: a wrong
// number rather than a page of the form. The slot with the largest one.
struct SlotBeyondPages {
    int slot = 0;
    int coordinate = FieldText::PosX;  // or FieldText::PosY
    double position = 0;
};
std::optional<SlotBeyondPages> slotBeyondPages(const FormModel& form);
// A form of several pages cannot be printed as a label grid.
[[nodiscard]] bool gridConflictsWithPages(const FormModel& form, int pageCount);

// The labels on a sheet and the distance from one to the next. In list
// output labelsDown is the fraction of lines that fit below the origin,
// at least 1 so that every sheet takes a record.
struct LabelGrid {
    double labelsAcross = 1;
    double labelsDown = 1;
    double pitchX = 0;
    double pitchY = 0;
};
LabelGrid labelGridOf(const FormModel& form, const DeviceScale& scale);
// List output with no positive line spacing: nothing can be printed.
[[nodiscard]] bool listLacksSpacing(const FormModel& form);

// Labels across a sheet, and places on it, of a grid.
long long columnsOf(const LabelGrid& grid);
long long placesOf(const LabelGrid& grid);
// The places a run fills on each sheet: those of the grid, except that in
// list output only the rows that fit on the sheet on every form page count,
// at least 1. A row fits when each slot drawn for each record starts above
// the sheet's end and each line of text ends on the sheet; a record whose
// row would not fit begins the next sheet.
long long sheetPlacesOf(const FormModel& form, const DeviceScale& scale, const LabelGrid& grid, int pageCount);
// The places of the first sheet where a run may begin: those of the label
// grid, 1 for forms of several pages and list output.
int firstLabelPlaces(const FormModel& form, int pageCount);

// A slot drawn on a form page and its position on the label.
struct PageSlot {
    int slot = 1;
    double x = 0;
    double y = 0;
};
// The slots with both positions given whose y lies within the page's band.
std::vector<PageSlot> slotsOfPage(const FormModel& form, int page);

// Draws every slot of one label at its cell of the grid, each print-once
// slot only while its mark is not yet set on the page.
void drawLabel(RenderContext& context, const std::vector<PageSlot>& slots, int row, int column);

}  // namespace orv
