#pragma once

#include <optional>
#include <string>

#include "barcodes/symbologies.h"

// The barcode marker of a field's text: "#Strichcode(" kind, width and
// height in tenths of a millimetre, ")", then the content.

namespace orv {

// Symbols larger than a sheet can hold are a slip of the pen.
constexpr double MaximumSymbolTenths = 10000;

struct BarcodeMarker {
    std::string kindName;                  // as written, for messages
    const Symbology* symbology = nullptr;  // none: a kind the program does not know
    double width = 0;                      // tenths of a millimetre
    double height = 0;                     // 0 when left out
    bool widthGiven = false;
    bool heightGiven = false;
    bool closed = true;          // the list ends in ")"
    bool anotherMarker = false;  // the content holds a second marker
};

// Takes the first "#Strichcode(...)" out of the text together with what
// stands before it and one blank after it, so that the text becomes the
// content. Without a closing ")" the text stays as it stands and the marker
// is not closed.
[[nodiscard]] std::optional<BarcodeMarker> takeBarcodeMarker(std::string& text);

// Why the marker cannot give a symbol; empty when it can.
[[nodiscard]] std::string markerProblem(const BarcodeMarker& marker);

// The height the symbol is drawn with: as given, or square for a
// two-dimensional code without one.
double symbolHeight(const BarcodeMarker& marker);

}  // namespace orv
