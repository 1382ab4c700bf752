#pragma once

#include <initializer_list>
#include <string>

#include "platform/canvas.h"
#include "print/device_scale.h"

namespace orv {

// A caption and its value, which stands 20 mm to the right of it.
struct ListingPair {
    double captionX;  // tenths of a millimetre
    std::string caption;
    std::string value;
};

// The plain listing that the form info and the ledger printout draw on the
// sheets of a printer job: texts at columns in tenths of a millimetre on a
// running line, in Arial 26 pixels high. Its pixel sizes are those of a
// 300 dpi printer, scaled to the device's resolution, so that the listing
// looks the same on every device. The first line lies 1 pixel below the
// printable top, the first of every further sheet 100 pixels below it.
class PrinterListing {
public:
    // Selects the listing font.
    PrinterListing(Canvas& printer, const DeviceScale& scale);

    void write(double tenthsX, const std::string& text);
    // x in pixels of a 300 dpi printer.
    void writeAtPixel(double x, const std::string& text);
    void writePairs(std::initializer_list<ListingPair> pairs);
    void advance(double tenthsY) { y_ += tenthsY * scale_.pixelsPerTenthY; }
    // Pixels of a 300 dpi printer.
    void advancePixels(double pixels) { y_ += pixels * pixelScaleY_; }
    // A new sheet once the line has passed 250 mm.
    void checkPage();
    // Ejects the sheet; the font is selected again for the next one. Once
    // the device lost output nothing more is drawn: the printout cannot
    // come out whole, and its end says so.
    void newSheet();

private:
    void writeAtDevicePixel(double x, const std::string& text);
    LogicalFont listingFont() const;

    Canvas& printer_;
    DeviceScale scale_;
    // Device pixels per pixel of a 300 dpi printer, across and down.
    double pixelScaleX_;
    double pixelScaleY_;
    double y_;
    bool outputLost_ = false;
};

}  // namespace orv
