#include "barcodes/symbol_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/numbers.h"
#include "text/translate.h"

namespace orv {

namespace {

constexpr double TenthsPerMillimetre = 10;
// Modules fewer device pixels wide than this are drawn a whole number of
// pixels wide, every one alike: cut from their exact places they would come
// out a pixel wider or narrower by turns, which scanners misread at coarse
// resolutions. The whole number is the nearest one where that makes the
// symbol at most MostGrowth wider than its size, else the one below, so a
// symbol never grows into a neighbour. Wider ones keep their exact places,
// and so do modules that would come out narrower than a pixel (a screen
// shows those as it can).
constexpr double WholePixelsBelow = 4;
constexpr double MostGrowth = 0.1;

// Device pixels per unit of the symbol, exact or for modules of whole
// pixels.
double pixelsPerUnit(double exact, double module) {
    const double pixels = exact * module;
    if (pixels >= WholePixelsBelow) return exact;
    double whole = std::round(pixels);
    if (whole > pixels * (1 + MostGrowth)) whole = std::floor(pixels);
    if (whole < 1) return exact;
    return whole / module;
}

}  // namespace

std::string sizeProblem(const Symbology& kind, double width, double height, const EncodedSymbol& symbol) {
    const SizeRules& sizes = kind.sizes;
    if (width / symbol.modulesAcross < sizes.minimumModule) {
        return tr(u8"Der Inhalt ist zu lang für die Breite.");
    }
    if (kind.twoDimensional) {
        if (height / symbol.rows < sizes.minimumModule) return tr(u8"Der Inhalt ist zu lang für die Höhe.");
        if (sizes.mostDistortion > 0 && std::abs(height / width - 1) > sizes.mostDistortion) {
            return tr(u8"Ein ") + std::string(kind.shownName) +
                   tr(u8" ist quadratisch: die Höhe weglassen oder gleich der Breite angeben.");
        }
    } else if (height < sizes.minimumBarHeight) {
        return tr(u8"Die Höhe muss mindestens ") + formatNumber(sizes.minimumBarHeight / TenthsPerMillimetre) +
               tr(u8" mm sein.");
    }
    return {};
}

SymbolLayout layOutSymbol(const EncodedSymbol& symbol, double left, double top, double width, double height,
                          ModuleFit fit) {
    const bool whole = fit == ModuleFit::WholePixels;
    const double across = whole ? pixelsPerUnit(width / symbol.width, symbol.moduleWidth) : width / symbol.width;
    const double down = whole ? pixelsPerUnit(height / symbol.height, symbol.moduleHeight) : height / symbol.height;
    SymbolLayout layout;
    layout.bars.reserve(symbol.bars.size());
    for (const SymbolBar& bar : symbol.bars) {
        layout.bars.push_back(PlacedBar{left + bar.x * across, top + bar.y * down, left + (bar.x + bar.width) * across,
                                        top + (bar.y + bar.height) * down});
    }
    const double digitsTop = top + symbol.height * down;
    double room = 0;  // UPC-A's outer digits are smaller, the groups between the guards set it
    for (const SymbolDigits& digits : symbol.digits) {
        room = std::max(room, digits.fontSize);
        layout.digits.push_back(PlacedDigits{left + digits.x * across, digitsTop, digits.alignment, digits.text});
    }
    layout.digitsRoom = room * across;
    return layout;
}

void shiftRight(SymbolLayout& layout, double pixels) {
    for (PlacedBar& bar : layout.bars) {
        bar.left += pixels;
        bar.right += pixels;
    }
    for (PlacedDigits& digits : layout.digits) digits.x += pixels;
}

}  // namespace orv
