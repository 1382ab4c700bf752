#pragma once

#include <string>
#include <vector>

#include "barcodes/barcode_encoder.h"
#include "barcodes/symbologies.h"
#include "platform/canvas.h"

// An encoded symbol laid out on a device: its bars and the digits below
// them in device pixels, and whether it reads at the size it is given.

namespace orv {

// Why the symbol would not read at width by height tenths of a millimetre;
// empty when it reads.
[[nodiscard]] std::string sizeProblem(const Symbology& kind, double width, double height, const EncodedSymbol& symbol);

struct PlacedBar {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A group of digits: centred on x, ending at it (Right) or starting at it
// (Left), its top at y.
struct PlacedDigits {
    double x = 0;
    double y = 0;
    TextAlignment alignment = TextAlignment::Centred;
    std::string text;
};

struct SymbolLayout {
    std::vector<PlacedBar> bars;
    std::vector<PlacedDigits> digits;
    double digitsRoom = 0;  // device pixels the digits may be high
};

// How the modules of a symbol meet the device's pixels.
enum class ModuleFit {
    // Fine modules a whole number of pixels each, alike for a scanner: a
    // device that prints.
    WholePixels,
    // Every module at its exact size: a screen, which shades the pixels an
    // edge falls into, so that it shows the symbol as large as it prints.
    Exact,
};

// The symbol width by height device pixels from its top-left corner.
// Every edge is placed on its own, so neighbouring bars meet without gaps
// or overlaps.
[[nodiscard]] SymbolLayout layOutSymbol(const EncodedSymbol& symbol, double left, double top, double width,
                                        double height, ModuleFit fit);

// Moves the whole layout right by the pixels.
void shiftRight(SymbolLayout& layout, double pixels);

}  // namespace orv
