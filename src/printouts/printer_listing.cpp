#include "printouts/printer_listing.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "text/shown_text.h"

namespace orv {
namespace {

// Caption columns lie 20 mm to the left of their values.
constexpr double ValueOffset = 200;
// The line passes this many tenths of a millimetre before a sheet is full.
constexpr double SheetLength = 2500;
// The listing's sizes in pixels of a printer of 300 dots per inch, which
// has 300 / 254 pixels per tenth of a millimetre.
constexpr double ReferencePixelsPerTenth = 300.0 / 254.0;
constexpr double FirstTop = 1;
constexpr double ContinuationTop = 100;
constexpr double FontHeight = 26;

// A device that reports no size keeps the pixel sizes as they are.
double pixelScaleOf(double pixelsPerTenth) {
    return pixelsPerTenth > 0 ? pixelsPerTenth / ReferencePixelsPerTenth : 1.0;
}

}  // namespace

PrinterListing::PrinterListing(Canvas& printer, const DeviceScale& scale)
    : printer_(printer),
      scale_(scale),
      pixelScaleX_(pixelScaleOf(scale.pixelsPerTenthX)),
      pixelScaleY_(pixelScaleOf(scale.pixelsPerTenthY)),
      y_(FirstTop * pixelScaleY_) {
    printer_.selectFont(listingFont());
}

LogicalFont PrinterListing::listingFont() const {
    LogicalFont font;
    font.face = "Arial";
    font.height = std::max(1, static_cast<int>(std::lround(FontHeight * pixelScaleY_)));
    font.weight = 400;
    font.pitchAndFamily = 2;  // variable pitch, any family
    return font;
}

void PrinterListing::write(double tenthsX, const std::string& text) {
    writeAtDevicePixel(tenthsX * scale_.pixelsPerTenthX, text);
}

void PrinterListing::writeAtPixel(double x, const std::string& text) { writeAtDevicePixel(x * pixelScaleX_, text); }

void PrinterListing::writeAtDevicePixel(double x, const std::string& text) {
    if (outputLost_) return;
    printer_.drawText(truncateToInt(x), truncateToInt(y_), exceedsShownLimits(text) ? shownText(text) : text);
}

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
    if (outputLost_) return;
    printer_.endPage();
    outputLost_ = printer_.outputLost();
    printer_.selectFont(listingFont());
    y_ = ContinuationTop * pixelScaleY_;
}

}  // namespace orv
