/*
 * Derives the pixel scale and page origin from the device's reported size and the form's settings.
 * A device of 2480 pixels across 210 mm gives 2480 / 210 / 10, about 1.18 pixels per tenth of a
 * millimetre.
 */
#include "print/device_scale.h"

#include "text/numbers.h"

namespace orv {

namespace {

double pixelsPerTenth(int pixels, double millimetres) {
    return millimetres > 0 ? static_cast<double>(pixels) / millimetres / 10.0 : 0.0;
}

}  // namespace

DeviceScale deviceScaleOf(const DeviceCaps& caps, const FormModel& form) {
    DeviceScale scale;
    scale.pixelsPerTenthX = pixelsPerTenth(caps.widthPx, caps.widthMm);
    scale.pixelsPerTenthY = pixelsPerTenth(caps.heightPx, caps.heightMm);
    scale.pageHeightPixels = caps.heightPx;
    scale.pageWidthPixels = caps.widthPx;
    const auto setting = [&form](int slot) { return parseNumber(form.setting(slot)); };
    // Calibration and start are added in tenths of a millimetre, so both scales must be set before
    // this point.
    scale.originX = (setting(FormSetting::CalibrationX) + setting(FormSetting::StartX)) * scale.pixelsPerTenthX;
    scale.originY = (setting(FormSetting::CalibrationY) + setting(FormSetting::StartY)) * scale.pixelsPerTenthY;
    return scale;
}

}  // namespace orv
