/*
 * Draws bitmap files and plays wave files. Both look the path up without regard to case first and
 * hand on the name that was found, not the one written in the form.
 */
#include "print/media.h"

#include <optional>

#include "text/numbers.h"

namespace orv {

void drawPicture(RenderContext& context, int slot, const std::string& path, DevicePoint at) {
    const std::optional<std::string> file = context.services.files.findIgnoringCase(path);
    if (!file) {
        context.reportMissingFile(path);
        return;
    }
    const double width = parseNumber(context.form.text(slot, FieldText::Param2));
    const double height = parseNumber(context.form.text(slot, FieldText::Param3));
    const int x = context.deviceX(at.x);
    const int y = context.deviceY(at.y);
    // A file that is not a bitmap draws nothing.
    if (width > 0 && height > 0) {
        const DeviceScale& scale = context.state.scale;
        // Sizes are rounded down to whole pixels: a width of 101 tenths at 1.2 pixels per tenth is
        // 121.2 and becomes 121.
        context.canvas().drawBitmapStretched(*file, x, y, truncateToInt(floorNumber(width * scale.pixelsPerTenthX)),
                                             truncateToInt(floorNumber(height * scale.pixelsPerTenthY)));
    } else {
        context.canvas().drawBitmap(*file, x, y);
    }
}

void playWave(RenderContext& context, const std::string& path) {
    const std::optional<std::string> file = context.services.files.findIgnoringCase(path);
    if (!file) return;
    // The result holds a message only when playing failed.
    if (const auto failure = context.services.sound.playWave(*file)) context.alert(*failure, " Ok ");
}

}  // namespace orv
