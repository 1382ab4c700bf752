#pragma once

#include <string>

#include "fields/barcode_marker.h"
#include "print/render_context.h"

namespace orv {

// Draws the content as the marker's symbol: its top-left corner at the
// position, the marker's size in tenths of a millimetre, the bars in the
// slot's colour and the digits of EAN and UPC below them in the slot's
// font, which is selected. A symbol that cannot be made is reported once
// per run and slot, and the content is printed as text instead.
void drawBarcode(RenderContext& context, const FieldView& field, const BarcodeMarker& marker,
                 const std::string& content, DevicePoint at);

}  // namespace orv
