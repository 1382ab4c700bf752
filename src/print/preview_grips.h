#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "platform/geometry.h"
#include "print/device_scale.h"
#include "print/view_canvas.h"

// What a press in the preview takes hold of, and where a drag puts it:
// a field drawn there, moved by its place (posX, posY), or the second
// corner of a frame, line, circle or stretched picture, moved by param2
// and param3. Points are pixels of the preview's client area.

namespace orv {

// How far beside a field or corner a press still takes it.
constexpr int GripMargin = 4;

enum class GripKind { Field, Corner };

struct Grip {
    int slot = 1;
    GripKind kind = GripKind::Field;
    friend bool operator==(const Grip&, const Grip&) = default;
};

// The preview's measure as it was drawn: the scale and the scroll offsets
// in device pixels.
struct PreviewMeasure {
    DeviceScale scale;
    double offsetX = 0;
    double offsetY = 0;
};

// A corner near the point comes first, then the smallest field drawn
// under it.
std::optional<Grip> gripAt(const FormModel& form, const std::vector<DrawnField>& drawn, const PreviewMeasure& measure,
                           Point at);

// The two texts a grip moves.
int gripTextX(const Grip& grip);
int gripTextY(const Grip& grip);

// The texts, in whole tenths of a millimetre, that a grip's texts beforeX
// and beforeY become when dragged by so many pixels.
struct GripTexts {
    std::string x;
    std::string y;
};
GripTexts draggedTexts(const Grip& grip, const std::string& beforeX, const std::string& beforeY, int pixelsX,
                       int pixelsY, const DeviceScale& scale);

// The box of a field drawn, as a drag by so many pixels would leave it:
// moved along, or grown with its corner (a circle on every side).
DeviceBox draggedBox(const Grip& grip, const DeviceBox& drawn, int pixelsX, int pixelsY);

}  // namespace orv
