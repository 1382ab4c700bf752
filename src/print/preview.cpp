#include "print/preview.h"

#include <algorithm>

#include "platform/window_numbers.h"
#include "print/preview_place.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr int PageStep = 10;
constexpr double TenthsPerCentimetre = 100;
// The paper outline when there is no printer to measure: A4.
constexpr DeviceCaps A4{210, 297, 0, 0};
constexpr Size PreviewSize{400, 300};

// An outline drawn as four lines, clockwise from the top-left corner.
void drawFourLines(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.drawLine(x1, y1, x2, y1);
    canvas.drawLine(x2, y1, x2, y2);
    canvas.drawLine(x2, y2, x1, y2);
    canvas.drawLine(x1, y2, x1, y1);
}

}  // namespace

void Preview::openPreviewAt(int scrollX, int scrollY, std::optional<ScreenRect> opener) {
    const Point place = previewPlace(opener, ui_.screenSize(), PreviewSize);
    ui_.openWindow(PreviewWindowNumber,
                   WindowDef{place.x, place.y, PreviewSize.width, PreviewSize.height, caption(),
                             WindowCaption | WindowSystemMenu | WindowSizingBorder | WindowMinMaxBoxes |
                                 WindowVerticalScroll | WindowHorizontalScroll});
    scrollX_ = std::clamp(scrollX, 0, PreviewScrollRange);
    scrollY_ = std::clamp(scrollY, 0, PreviewScrollRange);
    ui_.setWindowScrollRange(PreviewWindowNumber, Orientation::Horizontal, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Horizontal, scrollX_);
    ui_.setWindowScrollRange(PreviewWindowNumber, Orientation::Vertical, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Vertical, scrollY_);
    open_ = true;
    engine_.startPreviewRun();
    redrawPreview();
}

// An open preview is drawn anew, as an uncovered window would be: the
// record or the form may have changed since.
void Preview::openOrRaise(std::optional<ScreenRect> opener) {
    if (open_) {
        ui_.raiseWindow(PreviewWindowNumber);
        drawPreviewAnew();
    } else {
        openPreviewAt(0, 0, opener);
    }
}

void Preview::bringToFront() {
    if (!open_) return;
    ui_.raiseWindow(PreviewWindowNumber);
    redrawPreview();
}

void Preview::followChanges() {
    if (open_) redrawPreview();
}

std::string Preview::caption() const { return tr(u8"Formular: ") + form_.formFileName; }

void Preview::drawPreviewAnew() {
    engine_.startPreviewDrawing();
    redrawPreview();
}

void Preview::redrawPreview() {
    if (!ui_.windowOpen(PreviewWindowNumber)) return;
    ui_.setWindowTitle(PreviewWindowNumber, caption());
    ui_.clearWindow(PreviewWindowNumber);
    const std::unique_ptr<Canvas> drawing = ui_.windowCanvas(PreviewWindowNumber);
    Canvas& canvas = *drawing;
    canvas.setTextColour(rgb(0, 0, 0));
    canvas.setTextBackground(rgb(255, 255, 255));
    const DeviceScale& scale = engine_.measure(canvas);
    const double offsetX = scrollX_ * TenthsPerCentimetre * scale.pixelsPerTenthX;
    const double offsetY = scrollY_ * TenthsPerCentimetre * scale.pixelsPerTenthY;
    canvas.setPen(PenStyle::Dotted, 1, rgb(255, 0, 0));
    drawOutline(canvas, scale, offsetX, offsetY);
    engine_.renderFirstLabel(canvas, offsetX, offsetY);
}

void Preview::drawOutline(Canvas& canvas, const DeviceScale& scale, double offsetX, double offsetY) {
    const double left = scale.originX - offsetX;
    const double top = scale.originY - offsetY;
    const double labelWidth = parseNumber(form_.setting(FormSetting::LabelWidth));
    if (labelWidth > 0) {
        const double labelHeight = parseNumber(form_.setting(FormSetting::LabelHeight));
        drawFourLines(canvas, clampedToDevice(left), clampedToDevice(top),
                      clampedToDevice(scale.originX + labelWidth * scale.pixelsPerTenthX - offsetX),
                      clampedToDevice(scale.originY + labelHeight * scale.pixelsPerTenthY - offsetY));
        return;
    }
    // The paper is outlined one pixel outside its area.
    const DeviceCaps paper = printing_.defaultPrinterCaps().value_or(A4);
    drawFourLines(canvas, clampedToDevice(left) - 1, clampedToDevice(top) - 1,
                  clampedToDevice(left + paper.widthMm * 10 * scale.pixelsPerTenthX) + 1,
                  clampedToDevice(top + paper.heightMm * 10 * scale.pixelsPerTenthY) + 1);
}

void Preview::onPreviewScroll(const Event& event) {
    switch (event.kind) {
        case EventKind::LineUp: scrollY_ -= 1; break;
        case EventKind::LineDown: scrollY_ += 1; break;
        case EventKind::LineLeft: scrollX_ -= 1; break;
        case EventKind::LineRight: scrollX_ += 1; break;
        case EventKind::PageUp: scrollY_ -= PageStep; break;
        case EventKind::PageDown: scrollY_ += PageStep; break;
        case EventKind::PageLeft: scrollX_ -= PageStep; break;
        case EventKind::PageRight: scrollX_ += PageStep; break;
        case EventKind::VerticalThumb: scrollY_ = event.scrollPos; break;
        case EventKind::HorizontalThumb: scrollX_ = event.scrollPos; break;
        default: break;
    }
    scrollX_ = std::clamp(scrollX_, 0, PreviewScrollRange);
    scrollY_ = std::clamp(scrollY_, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Vertical, scrollY_);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Horizontal, scrollX_);
}

void Preview::closePreview() {
    ui_.closeWindow(PreviewWindowNumber);
    open_ = false;
}

}  // namespace orv
