#include "print/barcode_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "barcodes/barcode_encoder.h"
#include "barcodes/symbol_drawing.h"
#include "print/aligned_text.h"
#include "print/field_font.h"
#include "text/numbers.h"
#include "text/text_primitives.h"
#include "text/translate.h"

namespace orv {

namespace {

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
    const std::string message = tr(u8"Der Strichcode ") + (kind.empty() ? "" : kind + " ") + shownContent(content) +
                                tr(u8"|kann nicht erzeugt werden:|") + reason;
    // Told first: the message box lets the preview redraw.
    if (!context.state.barcodeReports.tell(slot, message)) return;
    context.alert(message, tr(u8" Ok "));
}

BarcodeEncoding encodingFor(const BarcodeMarker& marker, const std::string& content) {
    if (std::string problem = markerProblem(marker); !problem.empty()) return {std::nullopt, std::move(problem)};
    BarcodeEncoding encoding = encodeBarcode(*marker.symbology, content, !marker.heightGiven);
    if (encoding.symbol) {
        std::string problem = sizeProblem(*marker.symbology, marker.width, symbolHeight(marker), *encoding.symbol);
        if (!problem.empty()) return {std::nullopt, std::move(problem)};
    }
    return encoding;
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

// Device pixels a group of digits reaches left of its place, in the font
// selected.
double reachLeft(Canvas& canvas, const PlacedDigits& digits) {
    if (digits.alignment == TextAlignment::Left) return 0;
    const double width = canvas.textExtent(digits.text).width;
    return digits.alignment == TextAlignment::Right ? width : width / 2;
}

// EAN-13's leading digit and UPC-A's first one stand left of the bars: all
// moves right by the room they take, so that the symbol with its digits
// begins at the position. The digits' font is selected.
void makeRoomForDigits(Canvas& canvas, SymbolLayout& layout, double left) {
    double leftmost = left;
    for (const PlacedDigits& digits : layout.digits)
        leftmost = std::min(leftmost, digits.x - reachLeft(canvas, digits));
    shiftRight(layout, left - leftmost);
}

// The digits in their font, which is selected.
void drawDigits(RenderContext& context, int slot, const SymbolLayout& layout) {
    if (layout.digits.empty()) return;
    Canvas& canvas = context.canvas();
    for (const PlacedDigits& digits : layout.digits) {
        const DevicePoint place{digits.x, digits.y};
        if (digits.alignment == TextAlignment::Left) {
            canvas.drawText(context.deviceX(place.x), context.deviceY(place.y), digits.text);
        } else {
            drawBoxedText(context, digits.alignment, digits.text, place);
        }
    }
    selectFieldFont(context, slot);
}

void drawSymbol(RenderContext& context, int slot, const EncodedSymbol& symbol, double width, double height,
                DevicePoint at) {
    const DeviceScale& scale = context.state.scale;
    Canvas& canvas = context.canvas();
    const bool exact = canvas.caps().shadesPartialPixels;
    SymbolLayout layout =
        layOutSymbol(symbol, at.x, at.y, width * scale.pixelsPerTenthX, height * scale.pixelsPerTenthY,
                     exact ? ModuleFit::Exact : ModuleFit::WholePixels);
    if (!layout.digits.empty()) {
        canvas.selectFont(digitsFont(context, slot, layout.digitsRoom));
        makeRoomForDigits(canvas, layout, at.x);
    }
    const Colour colour = colourOf(context.form, slot);
    const PrintState& state = context.state;
    for (const PlacedBar& bar : layout.bars) {
        if (exact) {
            // Rows of a 2D code meet on whole pixels: two shaded edges in one
            // pixel would leave a grey seam across the dark modules.
            canvas.fillExactRectangle(bar.left - state.scrollOffsetX, std::round(bar.top - state.scrollOffsetY),
                                      bar.right - state.scrollOffsetX, std::round(bar.bottom - state.scrollOffsetY),
                                      colour);
        } else {
            canvas.fillRectangle(context.deviceX(bar.left), context.deviceY(bar.top), context.deviceX(bar.right),
                                 context.deviceY(bar.bottom), colour);
        }
    }
    drawDigits(context, slot, layout);
}

}  // namespace

void drawBarcode(RenderContext& context, const FieldView& field, const BarcodeMarker& marker,
                 const std::string& content, DevicePoint at) {
    if (content.empty()) return;
    const BarcodeEncoding encoding = encodingFor(marker, content);
    if (!encoding.symbol) {
        reportOnce(context, field.slot(), marker, content, encoding.problem);
        context.state.barcodeReports.countPrintedAsText();
        drawAlignedText(context, field, content, at);
        return;
    }
    drawSymbol(context, field.slot(), *encoding.symbol, marker.width, symbolHeight(marker), at);
}

}  // namespace orv
