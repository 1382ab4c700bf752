#include "print/page_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "form/field_type.h"
#include "print/field_drawing.h"
#include "print/field_font.h"
#include "print/shapes.h"
#include "text/file_words.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {

namespace {

constexpr int MostPages = 9;
// More labels across or down than any sheet holds; keeps the count of
// places on a sheet within range.
constexpr double MostPlacesPerLine = 1e9;

long long wholePlaces(double labels) { return static_cast<long long>(std::min(labels, MostPlacesPerLine)); }

// The copies of one field on one label: more than any form repeats a field,
// few enough to draw in a moment.
constexpr int MostFieldCopies = 2000;

// The device pixels a slot's line of text takes below its position; 0 for
// slots that draw no single line of text.
double textHeightOf(const FormModel& form, int slot, const DeviceScale& scale) {
    switch (fieldTypeOf(slot)) {
        case FieldType::DataText:
        case FieldType::FixedText:
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::RecordNumber: return std::abs(fieldFontOf(form, slot, scale.pixelsPerTenthY).height);
        default: return 0;
    }
}

int copiesOf(double repeat) { return static_cast<int>(std::clamp(repeat, 1.0, double{MostFieldCopies})); }

// A copy that begins beyond the page by more than the page's own size
// cannot reach back onto it, not even as a text aligned to the right or
// turned. A device that reports no size has no such bound.
bool beyondPage(double position, double pageSize) { return pageSize > 0 && position >= 2 * pageSize; }

double setting(const FormModel& form, int slot) { return parseNumber(form.setting(slot)); }

// A page that has drawn its share of copies leaves the rest out.
void tellCopiesLeftOut(RenderContext& context) {
    if (!context.state.pageCopies.tellLeftOut()) return;
    context.alert(tr(u8"Zu viele Wiederholungen auf einer Seite:|weitere Kopien werden nicht gedruckt."), tr(u8" Ok "));
}

// The device pixel at which a copy is drawn.
struct CopyPixel {
    int x = 0;
    int y = 0;
    bool operator==(const CopyPixel&) const = default;
};

// Every copy of a field across and down its label that can land on the
// page. Copies closer than a device pixel fall on the pixel of the copy
// before: such a copy would draw the same again to within a pixel, and is
// drawn once.
void drawCopies(RenderContext& context, const PageSlot& placed, int row, int column) {
    const FieldView field(context.form, placed.slot);
    const int downs = copiesOf(field.repeatDown());
    const int acrosses = copiesOf(field.repeatAcross());
    PrintState& state = context.state;
    int copies = 0;
    std::optional<CopyPixel> previous;
    for (int down = 1; down <= downs; ++down) {
        for (int across = 1; across <= acrosses; ++across) {
            if (copies == MostFieldCopies) return;
            const FieldCopy copy{placed.slot, row, column, across, down};
            const DevicePoint at = devicePosition(context, field, copy, placed.x, placed.y);
            const DevicePoint reach = isShape(fieldTypeOf(placed.slot)) ? shapeTopLeft(context, field, copy, at) : at;
            // Copies only move on to the right and down: every further row,
            // or the rest of this one, stays off the page.
            if (beyondPage(reach.y - state.scrollOffsetY, state.scale.pageHeightPixels)) return;
            if (beyondPage(reach.x - state.scrollOffsetX, state.scale.pageWidthPixels)) break;
            ++copies;
            const CopyPixel pixel{context.deviceX(at.x), context.deviceY(at.y)};
            if (pixel == previous) continue;
            // A field's own place on each label is outside the page's share
            // of copies: repeats of one field must not crowd out the others.
            const bool ownPlace = copies == 1;
            if (!ownPlace && !state.pageCopies.take()) {
                tellCopiesLeftOut(context);
                return;
            }
            const bool firstLabel = row == 1 && column == 1;
            state.drawnSlot = ownPlace && firstLabel ? placed.slot : 0;
            drawField(context, copy, at);
            state.drawnSlot = 0;
            if (state.pageCopies.full()) {
                tellCopiesLeftOut(context);
                return;
            }
            previous = pixel;
        }
    }
}

}  // namespace

PositionRange positionRange(const PrintRequest& request, int visibleCount, int currentPosition) {
    PositionRange range;
    switch (request.choice) {
        case PrintChoice::PageRange:
            // The dialog's page numbers are positions in the visible list.
            range.first = std::min(visibleCount, std::max(1, request.from));
            range.last = std::min(visibleCount, std::max(1, request.to));
            break;
        case PrintChoice::Selection: range.first = range.last = currentPosition; break;
        case PrintChoice::All:
            range.first = 1;
            range.last = visibleCount;
            break;
    }
    if (range.last < range.first) range.last = range.first;
    return range;
}

namespace {

// The slot with the largest coordinate, 0 where none is above 0.
SlotBeyondPages largestPosition(const FormModel& form) {
    SlotBeyondPages largest;
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        for (const int k : {FieldText::PosX, FieldText::PosY}) {
            const double position = parseNumber(form.text(slot, k));
            if (position > largest.position) largest = {slot, k, position};
        }
    }
    return largest;
}

}  // namespace

int pageCountOf(const FormModel& form) {
    const double largest = largestPosition(form).position;
    return static_cast<int>(std::clamp(floorNumber(largest / PageBandHeight), 1.0, double{MostPages}));
}

std::optional<SlotBeyondPages> slotBeyondPages(const FormModel& form) {
    const SlotBeyondPages largest = largestPosition(form);
    if (largest.position < (MostPages + 1) * PageBandHeight) return std::nullopt;
    return largest;
}

bool gridConflictsWithPages(const FormModel& form, int pageCount) {
    return pageCount > 1 &&
           (setting(form, FormSetting::CountAcross) > 1 || truncateToInt(setting(form, FormSetting::CountDown)) != 0);
}

bool listLacksSpacing(const FormModel& form) {
    return form.setting(FormSetting::ListOutput) == FileWord::On && !(setting(form, FormSetting::LineSpacing) > 0);
}

LabelGrid labelGridOf(const FormModel& form, const DeviceScale& scale) {
    LabelGrid grid;
    grid.labelsAcross = std::max(1.0, setting(form, FormSetting::CountAcross));
    grid.labelsDown = std::max(1.0, setting(form, FormSetting::CountDown));
    grid.pitchX = setting(form, FormSetting::LabelWidth) + setting(form, FormSetting::GapAcross);
    grid.pitchY = setting(form, FormSetting::LabelHeight) + setting(form, FormSetting::GapDown);
    if (form.setting(FormSetting::ListOutput) == FileWord::On) {
        grid.pitchY = setting(form, FormSetting::LineSpacing);
        grid.labelsAcross = 1;
        if (grid.pitchY > 0) {
            const double fitting = (scale.pageHeightPixels - scale.originY) / (grid.pitchY * scale.pixelsPerTenthY);
            grid.labelsDown = std::max(1.0, fitting);
        }
    }
    return grid;
}

long long columnsOf(const LabelGrid& grid) { return wholePlaces(grid.labelsAcross); }

long long placesOf(const LabelGrid& grid) { return columnsOf(grid) * wholePlaces(grid.labelsDown); }

long long sheetPlacesOf(const FormModel& form, const DeviceScale& scale, const LabelGrid& grid, int pageCount) {
    long long rows = placesOf(grid);
    if (form.setting(FormSetting::ListOutput) != FileWord::On || grid.pitchY <= 0 || scale.pixelsPerTenthY <= 0) {
        return rows;
    }
    for (int page = 1; page <= pageCount; ++page) {
        for (const PageSlot& placed : slotsOfPage(form, page)) {
            if (printsOnce(form, placed.slot)) continue;
            const double top = placed.y - (page - 1) * PageBandHeight;
            const double letters = textHeightOf(form, placed.slot, scale);
            // A text's letters hang below its line and must end on the sheet.
            const auto fitsOnSheet = [&](long long row) {
                const double start =
                    (static_cast<double>(row - 1) * grid.pitchY + top) * scale.pixelsPerTenthY + scale.originY;
                return letters > 0 ? start + letters <= scale.pageHeightPixels : start < scale.pageHeightPixels;
            };
            // Estimated, then set right where rounding has moved it.
            const double below =
                ((scale.pageHeightPixels - scale.originY - letters) / scale.pixelsPerTenthY - top) / grid.pitchY;
            long long fitting =
                below > 0 ? static_cast<long long>(std::min(std::ceil(below), static_cast<double>(rows))) : 0;
            while (fitting > 0 && !fitsOnSheet(fitting)) --fitting;
            while (fitting < rows && fitsOnSheet(fitting + 1)) ++fitting;
            rows = std::max(1LL, fitting);
        }
    }
    return rows;
}

int firstLabelPlaces(const FormModel& form, int pageCount) {
    if (pageCount > 1 || form.setting(FormSetting::ListOutput) == FileWord::On) return 1;
    // A label grid does not depend on the device.
    const long long places = placesOf(labelGridOf(form, DeviceScale{}));
    return static_cast<int>(std::min<long long>(places, std::numeric_limits<int>::max()));
}

std::vector<PageSlot> slotsOfPage(const FormModel& form, int page) {
    std::vector<PageSlot> slots;
    const double bandTop = (page - 1) * PageBandHeight;
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        const FieldView field(form, slot);
        if (!field.placed()) continue;
        const double y = field.posY();
        if (y > bandTop && y < bandTop + PageBandHeight) slots.push_back({slot, field.posX(), y});
    }
    return slots;
}

void drawLabel(RenderContext& context, const std::vector<PageSlot>& slots, int row, int column) {
    for (const PageSlot& placed : slots) {
        const int slot = placed.slot;
        if (printsOnce(context.form, slot) && context.state.printedOnce[slot]) continue;
        context.state.printedOnce[slot] = true;
        drawCopies(context, placed, row, column);
    }
}

}  // namespace orv
