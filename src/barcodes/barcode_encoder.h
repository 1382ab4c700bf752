#pragma once

#include <optional>
#include <string>
#include <vector>

#include "barcodes/symbologies.h"
#include "platform/canvas.h"

// The symbol of a content in a symbology, as the rectangles of its bars or
// modules and, for EAN and UPC, the groups of digits shown below them. The
// encoding itself is the barcode library's.

namespace orv {

// In the symbol's own units, from the top-left corner of its bars.
struct SymbolBar {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A group of digits below the bars: centred on x, ending at it (Right) or
// starting at it (Left).
struct SymbolDigits {
    double x = 0;
    TextAlignment alignment = TextAlignment::Centred;
    std::string text;
    double fontSize = 0;  // the room the symbol gives them, in its units
};

struct EncodedSymbol {
    double width = 0;  // the extent of the bars, in the symbol's units
    double height = 0;
    int modulesAcross = 0;
    int rows = 0;             // of modules; 1 for the linear codes
    double moduleWidth = 0;   // the narrowest bar, in the symbol's units
    double moduleHeight = 0;  // the lowest
    std::vector<SymbolBar> bars;
    std::vector<SymbolDigits> digits;
};

struct BarcodeEncoding {
    std::optional<EncodedSymbol> symbol;
    std::string problem;  // why there is no symbol, for the message
};

// content is Windows-1252 text. square asks a kind that can be either for
// a square symbol.
[[nodiscard]] BarcodeEncoding encodeBarcode(const Symbology& kind, const std::string& content, bool square);

}  // namespace orv
