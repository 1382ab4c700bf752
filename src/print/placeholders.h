#pragma once

#include <optional>
#include <string>

#include "print/barcode_marker.h"
#include "print/render_context.h"

namespace orv {

// What a text-bearing slot prints: a text, or, when the text carried the
// barcode marker, the content of that barcode.
struct FinishedText {
    std::string text;
    std::optional<BarcodeMarker> barcode;
};

// The text of a text-bearing slot for the record drawn: its source text
// with every marker applied. Sets the slot's fieldValue, may write a "#Add"
// counter back into the record or the form, and may print article lines,
// play a sound or draw a picture at the field's position. The barcode
// marker is taken out just before the designations, whose "#" alone would
// otherwise take its "#".
FinishedText buildFieldText(RenderContext& context, int slot, DevicePoint at);

// The markers applied to a text already taken from its source, as for the
// lines of a text file.
FinishedText applyMarkers(RenderContext& context, int slot, std::string text, DevicePoint at);

}  // namespace orv
