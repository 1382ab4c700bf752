#include "printouts/printer_listing.h"

#include "text/numbers.h"

namespace orv {
namespace {

// Caption columns lie 20 mm to the left of their values.
constexpr double ValueOffset = 200;
// The line passes this many tenths of a millimetre before a sheet is full.
constexpr double SheetLength = 2500;
constexpr double ContinuationTop = 100;  // device pixels

LogicalFont listingFont() {
    LogicalFont font;
    font.face = "Arial";
    font.height = 26;
    font.weight = 400;
    font.pitchAndFamily = 2;  // variable pitch, any family
    return font;
}

}  // namespace

PrinterListing::PrinterListing(Canvas& printer, const DeviceScale& scale) : printer_(printer), scale_(scale) {
    printer_.selectFont(listingFont());
}

void PrinterListing::write(double tenthsX, const std::string& text) {
    writeAtPixel(truncateToInt(tenthsX * scale_.pixelsPerTenthX), text);
}

void PrinterListing::writeAtPixel(int x, const std::string& text) { printer_.drawText(x, truncateToInt(y_), text); }

void PrinterListing::writePairs(std::initializer_list<ListingPair> pairs) {
    for (const ListingPair& pair : pairs) {
        write(pair.captionX, pair.caption);
        write(pair.captionX + ValueOffset, pair.value);
    }
}

void PrinterListing::checkPage() {
    if (y_ > SheetLength * scale_.pixelsPerTenthY) newSheet();
}

void PrinterListing::newSheet() {
    printer_.endPage();
    printer_.selectFont(listingFont());
    y_ = ContinuationTop;
}

}  // namespace orv
