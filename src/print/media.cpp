/*
 * Looks up picture and sound files without regard to case, then hands the path found, not the one
 * given, to the canvas or the sound service.
 */
#include "print/media.h"

#include <optional>

#include "text/numbers.h"

namespace orv {

void drawPicture(RenderContext& context, const PictureParams& picture, DevicePoint at) {
    const std::optional<std::string> file = context.services.files.findIgnoringCase(picture.path);
    if (!file) {
        context.reportMissingFile(picture.path);
        return;
    }
    const int x = context.deviceX(at.x);
    const int y = context.deviceY(at.y);
    // A file that is not a bitmap draws nothing.
    if (picture.stretched()) {
        // Sizes are in tenths of a millimetre and lose their fraction in pixels: a width of 255 at
        // 0.5 pixels per tenth is 127.5 and becomes 127.
        const DeviceScale& scale = context.state.scale;
        context.canvas().drawBitmapStretched(*file, x, y,
                                             truncateToInt(floorNumber(picture.width * scale.pixelsPerTenthX)),
                                             truncateToInt(floorNumber(picture.height * scale.pixelsPerTenthY)));
    } else {
        context.canvas().drawBitmap(*file, x, y);
    }
}

void playWave(RenderContext& context, const std::string& path) {
    const std::optional<std::string> file = context.services.files.findIgnoringCase(path);
    if (!file) return;
    // A returned value is the failure's text; an empty result means there is nothing to report.
    if (const auto failure = context.services.sound.playWave(*file)) context.alert(*failure, " Ok ");
}

}  // namespace orv
