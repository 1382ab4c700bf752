#include "print/barcode_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "print/aligned_text.h"
#include "print/barcode_encoder.h"
#include "print/field_font.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

// Narrower modules than 0.19 mm are not read reliably from paper, nor rows
// of a matrix or stacked code lower than that.
constexpr double MinimumModuleTenths = 1.9;
// Bars lower than 5 mm are hard to hit with a scanner's line.
constexpr double MinimumBarHeightTenths = 50;
constexpr double TenthsPerMillimetre = 10;
// A QR code squeezed further than this from its square is not read.
constexpr double MostQrDistortion = 0.25;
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
// "¦", which the message shows for "|".
constexpr char BrokenBar = '\xA6';
// The content shown in the message is cut to this many characters.
constexpr int ShownContentLength = 40;

// The content as the message shows it: "|" would break the message's lines.
std::string shownContent(const std::string& content) {
    std::string what = leftText(content, ShownContentLength);
    const bool cut = what.size() < content.size();
    std::replace(what.begin(), what.end(), '|', BrokenBar);
    if (cut) what += "...";
    return what;
}

void reportOnce(RenderContext& context, int slot, const BarcodeMarker& marker, const std::string& content,
                const std::string& problem) {
    std::string kind = marker.kindName;
    std::replace(kind.begin(), kind.end(), '|', BrokenBar);
    // The reason may name the kind as written, "|" and all.
    std::string reason = problem;
    std::replace(reason.begin(), reason.end(), '|', BrokenBar);
    const std::string message = "Der Strichcode " + (kind.empty() ? "" : kind + " ") + shownContent(content) +
                                "|kann nicht erzeugt werden:|" + reason;
    // Told first: the message box lets the preview redraw.
    if (!context.state.barcodeReports.tell(slot, message)) return;
    context.alert(message, " Ok ");
}

// Why the symbol would not read at the marker's size; empty when it reads.
std::string sizeProblem(const BarcodeMarker& marker, const EncodedSymbol& symbol) {
    if (marker.width / symbol.modulesAcross < MinimumModuleTenths) {
        return cp1252(u8"Der Inhalt ist zu lang für die Breite.");
    }
    const double height = symbolHeight(marker);
    if (isTwoDimensional(*marker.symbology)) {
        if (height / symbol.rows < MinimumModuleTenths) return cp1252(u8"Der Inhalt ist zu lang für die Höhe.");
        if (*marker.symbology == Symbology::Qr && std::abs(height / marker.width - 1) > MostQrDistortion) {
            return cp1252(u8"Ein QR-Code ist quadratisch: die Höhe weglassen oder gleich der Breite angeben.");
        }
    } else if (height < MinimumBarHeightTenths) {
        return cp1252(u8"Die Höhe muss mindestens ") + formatNumber(MinimumBarHeightTenths / TenthsPerMillimetre) +
               " mm sein.";
    }
    return {};
}

BarcodeEncoding encodingFor(const BarcodeMarker& marker, const std::string& content) {
    if (std::string problem = markerProblem(marker); !problem.empty()) return {std::nullopt, std::move(problem)};
    BarcodeEncoding encoding = encodeBarcode(*marker.symbology, content, !marker.heightGiven);
    if (encoding.symbol) {
        if (std::string problem = sizeProblem(marker, *encoding.symbol); !problem.empty()) {
            return {std::nullopt, std::move(problem)};
        }
    }
    return encoding;
}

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

// The digits below the bars stand upright whatever the slot's angle, and
// no larger than the room the symbol gives them.
LogicalFont digitsFont(const RenderContext& context, int slot, double height) {
    LogicalFont font = fieldFontOf(context.form, slot, context.state.scale.pixelsPerTenthY);
    font.escapement = 0;
    font.orientation = 0;
    const int room = std::max(1, truncateToInt(height));
    if (font.height == 0 || std::abs(font.height) > room) font.height = font.height < 0 ? -room : room;
    return font;
}

void drawDigits(RenderContext& context, int slot, const EncodedSymbol& symbol, DevicePoint at, double across,
                double digitsTop) {
    if (symbol.digits.empty()) return;
    Canvas& canvas = context.canvas();
    double room = 0;  // UPC-A's outer digits are smaller, the groups between the guards set it
    for (const SymbolDigits& digits : symbol.digits) room = std::max(room, digits.fontSize);
    canvas.selectFont(digitsFont(context, slot, room * across));
    for (const SymbolDigits& digits : symbol.digits) {
        const DevicePoint place{at.x + digits.x * across, digitsTop};
        if (digits.alignment == TextAlignment::Left) {
            canvas.drawText(context.deviceX(place.x), context.deviceY(place.y), digits.text);
        } else {
            drawBoxedText(context, digits.alignment, digits.text, place);
        }
    }
    selectFieldFont(context, slot);
}

// Every edge is cut from its own place, so neighbouring bars meet without
// gaps or overlaps.
void drawSymbol(RenderContext& context, int slot, const EncodedSymbol& symbol, double width, double height,
                DevicePoint at) {
    const DeviceScale& scale = context.state.scale;
    const double across = pixelsPerUnit(width * scale.pixelsPerTenthX / symbol.width, symbol.moduleWidth);
    const double down = pixelsPerUnit(height * scale.pixelsPerTenthY / symbol.height, symbol.moduleHeight);
    const Colour colour = colourOf(context.form, slot);
    Canvas& canvas = context.canvas();
    for (const SymbolBar& bar : symbol.bars) {
        canvas.fillRectangle(context.deviceX(at.x + bar.x * across), context.deviceY(at.y + bar.y * down),
                             context.deviceX(at.x + (bar.x + bar.width) * across),
                             context.deviceY(at.y + (bar.y + bar.height) * down), colour);
    }
    drawDigits(context, slot, symbol, at, across, at.y + symbol.height * down);
}

}  // namespace

void drawBarcode(RenderContext& context, int slot, const BarcodeMarker& marker, const std::string& content,
                 DevicePoint at) {
    if (content.empty()) return;
    const BarcodeEncoding encoding = encodingFor(marker, content);
    if (!encoding.symbol) {
        reportOnce(context, slot, marker, content, encoding.problem);
        context.state.barcodeReports.countPrintedAsText();
        drawAlignedText(context, slot, content, at);
        return;
    }
    drawSymbol(context, slot, *encoding.symbol, marker.width, symbolHeight(marker), at);
}

void drawFinishedText(RenderContext& context, int slot, const FinishedText& finished, DevicePoint at) {
    if (finished.barcode) {
        drawBarcode(context, slot, *finished.barcode, finished.text, at);
    } else {
        drawAlignedText(context, slot, finished.text, at);
    }
}

}  // namespace orv
