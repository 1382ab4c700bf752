#include "print/barcode_drawing.h"

#include "print/aligned_text.h"
#include "print/barcode_encoder.h"
#include "print/field_font.h"
#include "text/cp1252_literal.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

// Narrower modules than 0.19 mm are not read reliably from paper.
constexpr double MinimumModuleTenths = 1.9;
// The content shown in the message is cut to this many characters.
constexpr int ShownContentLength = 40;

void reportOnce(RenderContext& context, int slot, const BarcodeMarker& marker, const std::string& content,
                const std::string& problem) {
    bool& shown = context.state.barcodeProblemShown[slot];
    if (shown) return;
    // Set first: the message box lets the preview redraw.
    shown = true;
    std::string what = leftText(content, ShownContentLength);
    if (what.size() < content.size()) what += "...";
    context.alert("Der Strichcode " + marker.kindName + " " + what + "|kann nicht erzeugt werden:|" + problem, " Ok ");
}

BarcodeEncoding encodingFor(const BarcodeMarker& marker, const std::string& content) {
    if (std::string problem = markerProblem(marker); !problem.empty()) return {std::nullopt, std::move(problem)};
    BarcodeEncoding encoding = encodeBarcode(*marker.symbology, content, !(marker.height > 0));
    if (encoding.symbol && marker.width / encoding.symbol->modulesAcross < MinimumModuleTenths) {
        return {std::nullopt, cp1252(u8"Der Inhalt ist zu lang für die Breite.")};
    }
    return encoding;
}

// Every edge is cut from its own exact place, so neighbouring bars meet
// without gaps or overlaps.
void drawSymbol(RenderContext& context, int slot, const EncodedSymbol& symbol, double width, double height,
                DevicePoint at) {
    const DeviceScale& scale = context.state.scale;
    const double across = width * scale.pixelsPerTenthX / symbol.width;
    const double down = height * scale.pixelsPerTenthY / symbol.height;
    const Colour colour = colourOf(context.form, slot);
    Canvas& canvas = context.canvas();
    for (const SymbolBar& bar : symbol.bars) {
        canvas.fillRectangle(context.deviceX(at.x + bar.x * across), context.deviceY(at.y + bar.y * down),
                             context.deviceX(at.x + (bar.x + bar.width) * across),
                             context.deviceY(at.y + (bar.y + bar.height) * down), colour);
    }
    const double digitsTop = at.y + height * scale.pixelsPerTenthY;
    for (const SymbolDigits& digits : symbol.digits) {
        const DevicePoint place{at.x + digits.x * across, digitsTop};
        if (digits.alignment == TextAlignment::Left) {
            canvas.drawText(context.deviceX(place.x), context.deviceY(place.y), digits.text);
        } else {
            drawBoxedText(context, digits.alignment, digits.text, place);
        }
    }
}

}  // namespace

void drawBarcode(RenderContext& context, int slot, const BarcodeMarker& marker, const std::string& content,
                 DevicePoint at) {
    if (content.empty()) return;
    const BarcodeEncoding encoding = encodingFor(marker, content);
    if (!encoding.symbol) {
        reportOnce(context, slot, marker, content, encoding.problem);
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
