/*
 * Turns the print position into a record, and label coordinates into device pixels, for the
 * drawing steps. devicePosition yields unrounded pixels from grid cell, repeat copy and form page;
 * deviceX and deviceY then take off the scroll offset and bring the result into the range kept for
 * the canvas. A position that names no record yields number 0 and an empty record, so callers of
 * record() need no check of their own.
 */
#include "print/render_context.h"

#include <algorithm>

#include "text/numbers.h"
#include "text/translate.h"

namespace orv {

const DataRecord& RenderContext::record() const {
    // Static, so that the returned reference outlives the call.
    static const DataRecord noRecord;
    const int number = recordNumber();
    return number == 0 ? noRecord : records.records[number];
}

int RenderContext::recordNumber() const {
    const int position = state.printPosition;
    if (position < 1 || position > RecordCapacity) return 0;
    // The list entry is checked as well as the position, because record() uses the number as an
    // index.
    const int number = records.visibleList[position];
    return number >= 1 && number <= RecordCapacity ? number : 0;
}

FieldSources RenderContext::fieldSources() const {
    return FieldSources{form, record(), ledger, services.clock, state.fieldValue, runningNumber(state), state.page};
}

int clampedToDevice(double coordinate) {
    return std::clamp(truncateToInt(coordinate), -DeviceCoordinateLimit, DeviceCoordinateLimit);
}

int RenderContext::deviceX(double x) const { return clampedToDevice(x - state.scrollOffsetX); }

int RenderContext::deviceY(double y) const { return clampedToDevice(y - state.scrollOffsetY); }

int RenderContext::alert(const std::string& text, const std::string& buttons) {
    return services.prompts.messageBox(MessageIcon::Exclamation, text, 1, buttons);
}

void RenderContext::reportMissingFile(const std::string& path) {
    // A folder of that name is found by no search for a file.
    const bool folder = services.files.isDirectory(path);
    alert(tr(u8"Datei ") + path + (folder ? tr(u8"|ist ein Ordner, keine Datei") : tr(u8"|nicht gefunden")),
          tr(u8" Ok "));
}

bool printsOnce(const FormModel& form, int slot) { return FieldView(form, slot).printsOnce(); }

bool placedFromCorner(const FormModel& form, int slot) { return FieldView(form, slot).placedFromCorner(); }

DevicePoint devicePosition(const RenderContext& context, const FieldView& field, const FieldCopy& copy, double tenthsX,
                           double tenthsY) {
    const DeviceScale& scale = context.state.scale;
    double originX = scale.originX;
    double originY = scale.originY;
    if (field.placedFromCorner()) {
        originX = parseNumber(context.form.setting(FormSetting::CalibrationX)) * scale.pixelsPerTenthX;
        originY = parseNumber(context.form.setting(FormSetting::CalibrationY)) * scale.pixelsPerTenthY;
    }
    // Later form pages are drawn on their own sheet from its top.
    const double pageTop = (context.state.page - 1) * PageBandHeight;
    // Offsets add up in tenths before scaling. For column 3 with pitch 700, a point at 50 and the
    // first copy across, x is 2 * 700 + 50 = 1450 tenths. On page 2 pageTop is 10000, so in row 1
    // a y of 10350 lands 350 tenths down its sheet.
    return DevicePoint{
        ((copy.column - 1) * context.state.pitchX + tenthsX + (copy.across - 1) * field.repeatGapX()) *
                scale.pixelsPerTenthX +
            originX,
        ((copy.row - 1) * context.state.pitchY + tenthsY - pageTop + (copy.down - 1) * field.repeatGapY()) *
                scale.pixelsPerTenthY +
            originY};
}

}  // namespace orv
