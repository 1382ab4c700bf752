/*
 * Draws the form in a preview window, either as one label at a chosen zoom and scroll position or
 * as the whole sheet fitted to the window. Opening sets up the window and its scroll bars, starts
 * a preview run in the engine and then draws. Each drawing starts afresh in redrawPreview:
 * viewCaps describes the view as a device, the engine measures that device, and the outline and
 * the content are drawn with the resulting scale. Scrolling just stores the new position, so the
 * caller has to redraw afterwards.
 */
#include "print/preview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/window_numbers.h"
#include "print/page_layout.h"
#include "print/preview_place.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr int PageStep = 10;
// Form coordinates are tenths of a millimetre and the scroll positions are centimetres.
constexpr double TenthsPerCentimetre = 100;
// The paper outline when there is no printer to measure: A4.
constexpr DeviceCaps A4{210, 297, 0, 0};
// The order fixes the menu numbers: item 3 is 50 % and item 8 is 400 %. viewMenu and chooseView
// both count on it.
constexpr std::array ZoomSteps{50, 75, 150, 200, 300, 400};
// The menu's first items, then the zoom steps.
constexpr int WholeSheetItem = 1;
constexpr int RealSizeItem = 2;
constexpr int FirstZoomItem = 3;
constexpr Colour PaperEdge = rgb(128, 128, 128);
constexpr Size PreviewSize{400, 300};

// An outline drawn as four lines, clockwise from the top-left corner.
void drawFourLines(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.drawLine(x1, y1, x2, y1);
    canvas.drawLine(x2, y1, x2, y2);
    canvas.drawLine(x2, y2, x1, y2);
    canvas.drawLine(x1, y2, x1, y1);
}

}  // namespace

// The window comes first because redrawPreview returns at once when there is none.
void Preview::openPreviewAt(int scrollX, int scrollY, std::optional<ScreenRect> opener) {
    openWindow(scrollX, scrollY, opener);
    engine_.startPreviewRun();
    redrawPreview();
}

// The view is switched before anything is drawn, and the window gets its size before the drawing
// because viewCaps fits the paper to the client area. At 2 pixels per millimetre A4 would need 421
// by 595 pixels; viewCaps takes the extra pixel off again and arrives at the same 2.
void Preview::openSheetPicture() {
    wholeSheet_ = true;
    openWindow(0, 0, std::nullopt);
    const DeviceCaps paper = paperCaps();
    // One pixel more for the paper's right and bottom edge.
    ui_.resizeClient(PreviewWindowNumber, Size{truncateToInt(paper.widthMm * SheetPicturePixelsPerMm) + 1,
                                               truncateToInt(paper.heightMm * SheetPicturePixelsPerMm) + 1});
    engine_.startPreviewRun();
    redrawPreview();
}

// Sets up the window and the scroll state without drawing, so that both ways of opening can do
// more before the first drawing.
void Preview::openWindow(int scrollX, int scrollY, std::optional<ScreenRect> opener) {
    const Point place = previewPlace(opener, ui_.screenSize(), PreviewSize);
    ui_.openWindow(PreviewWindowNumber,
                   WindowDef{place.x, place.y, PreviewSize.width, PreviewSize.height, caption(),
                             WindowCaption | WindowSystemMenu | WindowSizingBorder | WindowMinMaxBoxes |
                                 WindowVerticalScroll | WindowHorizontalScroll});
    // The members and the scroll bars get the same limited value: a request for 55 centimetres
    // opens at 40.
    scrollX_ = std::clamp(scrollX, 0, PreviewScrollRange);
    scrollY_ = std::clamp(scrollY, 0, PreviewScrollRange);
    ui_.setWindowScrollRange(PreviewWindowNumber, Orientation::Horizontal, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Horizontal, scrollX_);
    ui_.setWindowScrollRange(PreviewWindowNumber, Orientation::Vertical, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Vertical, scrollY_);
    open_ = true;
}

// An open preview is drawn anew, as an uncovered window would be: the
// record or the form may have changed since.
void Preview::openOrRaise(std::optional<ScreenRect> opener) {
    // An open window keeps its position and scrolling; the opener counts for a new window alone.
    if (open_) {
        ui_.raiseWindow(PreviewWindowNumber);
        drawPreviewAnew();
    } else {
        openPreviewAt(0, 0, opener);
    }
}

// Unlike openOrRaise this leaves a closed preview closed, and it redraws without
// startPreviewDrawing, so the barcodes' problems are not told again.
void Preview::bringToFront() {
    if (!open_) return;
    ui_.raiseWindow(PreviewWindowNumber);
    redrawPreview();
}

void Preview::followChanges() {
    if (open_) redrawPreview();
}

std::string Preview::caption() const { return tr(u8"Formular: ") + form_.formFileName; }

// The engine has to be told of the new drawing before it renders.
void Preview::drawPreviewAnew() {
    engine_.startPreviewDrawing();
    redrawPreview();
}

void Preview::redrawPreview() {
    if (!ui_.windowOpen(PreviewWindowNumber)) return;
    ui_.setWindowTitle(PreviewWindowNumber, caption());
    ui_.clearWindow(PreviewWindowNumber);
    const std::unique_ptr<Canvas> drawing = ui_.windowCanvas(PreviewWindowNumber);
    // The zoom enters here: the canvas is given the caps of the view instead of the screen's own,
    // and the scale measured from it below carries the zoom into outline and content alike.
    ViewCanvas canvas(*drawing, viewCaps(drawing->caps()), engine_.state().drawnSlot);
    canvas.setTextColour(rgb(0, 0, 0));
    canvas.setTextBackground(rgb(255, 255, 255));
    const DeviceScale& scale = engine_.measure(canvas);
    // The whole sheet is fitted to the window, so the scroll position plays no part in it.
    if (wholeSheet_) {
        drawSheetOutline(canvas, scale);
        engine_.renderFirstSheet(canvas);
    } else {
        // Scrolled by 3 centimetres at 0.4 pixels per tenth, the content shifts by 3 * 100 * 0.4 =
        // 120 pixels.
        const double offsetX = scrollX_ * TenthsPerCentimetre * scale.pixelsPerTenthX;
        const double offsetY = scrollY_ * TenthsPerCentimetre * scale.pixelsPerTenthY;
        canvas.setPen(PenStyle::Dotted, 1, rgb(255, 0, 0));
        drawOutline(canvas, scale, offsetX, offsetY);
        engine_.renderFirstLabel(canvas, offsetX, offsetY);
    }
    // Taken after the rendering, when the canvas has seen every field of this drawing; the list of
    // the drawing before is replaced.
    drawnFields_ = canvas.drawnFields();
}

DeviceCaps Preview::paperCaps() const { return printing_.defaultPrinterCaps().value_or(A4); }

// The zoom changes the millimetres and leaves the pixels: a screen of 400 mm and 1600 pixels has 4
// pixels per millimetre, and at 200 % it is described as 200 mm, which gives 8. For the whole
// sheet the size is the paper's and the pixels are worked out from the window.
DeviceCaps Preview::viewCaps(const DeviceCaps& screen) const {
    if (!wholeSheet_) {
        const double zoom = zoomPercent_ / 100.0;
        return DeviceCaps{screen.widthMm / zoom, screen.heightMm / zoom, screen.widthPx, screen.heightPx};
    }
    const DeviceCaps paper = paperCaps();
    const Size client = ui_.clientSize(PreviewWindowNumber);
    // The edge's pixel stays inside the window.
    const double pixelsPerMm = std::min((client.width - 1) / paper.widthMm, (client.height - 1) / paper.heightMm);
    // A client area of one pixel or less in a direction leaves no room; the caps then have zero
    // pixels instead of negative ones.
    if (!(pixelsPerMm > 0)) return DeviceCaps{paper.widthMm, paper.heightMm, 0, 0};
    return DeviceCaps{paper.widthMm, paper.heightMm, truncateToInt(paper.widthMm * pixelsPerMm),
                      truncateToInt(paper.heightMm * pixelsPerMm)};
}

void Preview::drawSheetOutline(Canvas& canvas, const DeviceScale& scale) {
    canvas.setPen(PenStyle::Solid, 1, PaperEdge);
    drawFourLines(canvas, 0, 0, truncateToInt(scale.pageWidthPixels), truncateToInt(scale.pageHeightPixels));
    const double labelWidth = parseNumber(form_.setting(FormSetting::LabelWidth));
    const double labelHeight = parseNumber(form_.setting(FormSetting::LabelHeight));
    // Without a positive label size there are no places to outline, and the paper's edge stands
    // alone.
    if (!(labelWidth > 0) || !(labelHeight > 0)) return;
    const LabelGrid grid = labelGridOf(form_, scale);
    const long long columns = columnsOf(grid);
    // The places divided by those across give the rows: 24 places in 3 columns are 8 rows.
    const long long rows = placesOf(grid) / columns;
    canvas.setPen(PenStyle::Dotted, 1, rgb(255, 0, 0));
    for (long long row = 0; row < rows; ++row) {
        // Worked out from the row number each time rather than added up, so rounding errors do not
        // grow down the sheet.
        const double top = scale.originY + static_cast<double>(row) * grid.pitchY * scale.pixelsPerTenthY;
        // Places that begin below the paper are never printed.
        if (top >= scale.pageHeightPixels) break;
        for (long long column = 0; column < columns; ++column) {
            const double left = scale.originX + static_cast<double>(column) * grid.pitchX * scale.pixelsPerTenthX;
            if (left >= scale.pageWidthPixels) break;
            // The box has the label's own size while the cells are a pitch apart, so gaps between
            // labels stay visible.
            drawFourLines(canvas, clampedToDevice(left), clampedToDevice(top),
                          clampedToDevice(left + labelWidth * scale.pixelsPerTenthX),
                          clampedToDevice(top + labelHeight * scale.pixelsPerTenthY));
        }
    }
}

Preview::ViewMenu Preview::viewMenu() const {
    const std::string wholeSheet = tr(u8"Ganzer Bogen");
    const std::string realSize = tr(u8"Originalgröße");
    // Real size is the starting choice outside the whole sheet view, and a matching zoom step
    // below replaces it: at 150 % the third step matches and item 5 is checked.
    ViewMenu menu{{wholeSheet, realSize}, wholeSheet_ ? WholeSheetItem : RealSizeItem};
    for (std::size_t k = 0; k < ZoomSteps.size(); ++k) {
        menu.items.push_back(std::to_string(ZoomSteps[k]) + " %");
        if (!wholeSheet_ && ZoomSteps[k] == zoomPercent_) menu.checked = FirstZoomItem + static_cast<int>(k);
    }
    return menu;
}

void Preview::chooseView(int item) {
    // Numbers outside 1 to 8, such as 0, change nothing and cause no drawing.
    if (item < WholeSheetItem || item >= FirstZoomItem + static_cast<int>(ZoomSteps.size())) return;
    // The whole sheet leaves the zoom as it was; any other item ends the sheet view and sets the
    // zoom, item 6 for example to 200 %.
    wholeSheet_ = item == WholeSheetItem;
    if (item == RealSizeItem) zoomPercent_ = RealSizePercent;
    if (item >= FirstZoomItem) zoomPercent_ = ZoomSteps[static_cast<std::size_t>(item - FirstZoomItem)];
    drawPreviewAnew();
}

// Outlines the label when its width is positive, otherwise the paper. The scroll offset is
// subtracted from every edge, so the outline moves together with the content.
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
        // A thumb position is absolute and already in centimetres, as the bars run from 0 to
        // PreviewScrollRange.
        case EventKind::VerticalThumb: scrollY_ = event.scrollPos; break;
        case EventKind::HorizontalThumb: scrollX_ = event.scrollPos; break;
        default: break;
    }
    // The steps above may overshoot: a page down from 35 gives 45 and ends at 40.
    scrollX_ = std::clamp(scrollX_, 0, PreviewScrollRange);
    scrollY_ = std::clamp(scrollY_, 0, PreviewScrollRange);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Vertical, scrollY_);
    ui_.setWindowScrollPos(PreviewWindowNumber, Orientation::Horizontal, scrollX_);
}

void Preview::closePreview() {
    ui_.closeWindow(PreviewWindowNumber);
    // From here on bringToFront and followChanges do nothing, and openOrRaise opens a new window.
    open_ = false;
}

}  // namespace orv
