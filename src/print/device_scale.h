#pragma once

#include "form/form_model.h"
#include "platform/canvas.h"

namespace orv {

// Device pixels per tenth of a millimetre, the page height and the page
// origin of the device drawn on last.
struct DeviceScale {
    double pixelsPerTenthX = 0;
    double pixelsPerTenthY = 0;
    double pageHeightPixels = 0;
    double originX = 0;  // calibration plus start point, in device pixels
    double originY = 0;
    double pageWidthPixels = 0;  // 0 where the device does not say

    friend bool operator==(const DeviceScale&, const DeviceScale&) = default;
};

// A device that reports no size in millimetres gets a scale of 0.
DeviceScale deviceScaleOf(const DeviceCaps& caps, const FormModel& form);

}  // namespace orv
