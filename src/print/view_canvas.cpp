/*
 * Passes drawing calls on to the window and first records the box each one covers for the slot
 * being drawn. The drawing methods check that the sheet has not ended, hand their box to note and
 * then call the window; note gathers successive boxes of one slot into a single field. The box of
 * a turned text rests on the escapement kept when the font was selected, so the font has to be
 * selected before the text is drawn.
 */
#include "print/view_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orv {

// drawnSlot_ refers to a variable of the caller, so its value at this moment decides. Only the
// last entry is compared: drawing slots 3, 3, 5, 3 leaves three entries, which keeps the order in
// which they lie on top of each other.
void ViewCanvas::note(DeviceBox box) {
    if (drawnSlot_ == 0) return;
    if (drawnFields_.empty() || drawnFields_.back().slot != drawnSlot_) {
        drawnFields_.push_back(DrawnField{drawnSlot_, box});
        return;
    }
    DeviceBox& field = drawnFields_.back().box;
    field = DeviceBox{std::min(field.left, box.left), std::min(field.top, box.top), std::max(field.right, box.right),
                      std::max(field.bottom, box.bottom)};
}

namespace {

constexpr double TenthsPerHalfTurn = 1800;

// The box a text of the extent covers when turned counter-clockwise about
// its point (x, y) by the escapement.
DeviceBox turnedBox(int x, int y, TextExtent extent, int escapement) {
    if (escapement == 0) return DeviceBox{x, y, x + extent.width, y + extent.height};
    const double angle = escapement * std::numbers::pi / TenthsPerHalfTurn;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The corner at the text's point does not move, so the box starts at 0 and only the other
    // three corners are turned. y grows downwards: at 900 a text of 40 by 10 has them at (0, -40),
    // (10, 0) and (10, -40) and covers x to x + 10 and y - 40 to y.
    long left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& [dx, dy] : {std::pair{extent.width, 0}, {0, extent.height}, {extent.width, extent.height}}) {
        const long turnedX = std::lround(dx * c + dy * s);
        const long turnedY = std::lround(dy * c - dx * s);
        left = std::min(left, turnedX);
        right = std::max(right, turnedX);
        top = std::min(top, turnedY);
        bottom = std::max(bottom, turnedY);
    }
    return DeviceBox{x + static_cast<int>(left), y + static_cast<int>(top), x + static_cast<int>(right),
                     y + static_cast<int>(bottom)};
}

}  // namespace

void ViewCanvas::drawText(int x, int y, const std::string& text) {
    if (sheetEnded_) return;
    note(turnedBox(x, y, window_.textExtent(text), escapement_));
    window_.drawText(x, y, text);
}

void ViewCanvas::drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                                TextAlignment alignment) {
    if (sheetEnded_) return;
    const TextExtent extent = window_.textExtent(text);
    // A text wider than the rectangle is held to its width and so starts at left whatever the
    // alignment. Between 0 and 100 a centred text of 40 starts at 30.
    const int width = std::min(extent.width, right - left);
    const int start = alignment == TextAlignment::Left    ? left
                      : alignment == TextAlignment::Right ? right - width
                                                          : left + (right - left - width) / 2;
    note(DeviceBox{start, top, start + width, std::min(bottom, top + extent.height)});
    window_.drawTextInRect(left, top, right, bottom, text, alignment);
}

void ViewCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (sheetEnded_) return;
    // The points may come in either order, and the added 1 takes the last pixel into the box,
    // whose right and bottom are exclusive.
    note(DeviceBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
    window_.drawLine(x1, y1, x2, y2);
}

void ViewCanvas::drawRectangle(int left, int top, int right, int bottom) {
    if (sheetEnded_) return;
    note(DeviceBox{left, top, right, bottom});
    window_.drawRectangle(left, top, right, bottom);
}

void ViewCanvas::drawEllipse(int left, int top, int right, int bottom) {
    if (sheetEnded_) return;
    note(DeviceBox{left, top, right, bottom});
    window_.drawEllipse(left, top, right, bottom);
}

void ViewCanvas::fillRectangle(int left, int top, int right, int bottom, Colour colour) {
    if (sheetEnded_) return;
    note(DeviceBox{left, top, right, bottom});
    window_.fillRectangle(left, top, right, bottom, colour);
}

void ViewCanvas::fillExactRectangle(double left, double top, double right, double bottom, Colour colour) {
    if (sheetEnded_) return;
    // Rounded outwards, so pixels covered in part count: 10.2 to 12.5 becomes 10 to 13.
    note(DeviceBox{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                   static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))});
    window_.fillExactRectangle(left, top, right, bottom, colour);
}

// A bitmap at its own size is known here by its corner alone.
bool ViewCanvas::drawBitmap(const std::string& path, int x, int y) {
    // A bitmap skipped after the sheet has ended counts as drawn, so the caller gets no failure
    // for it.
    if (sheetEnded_) return true;
    note(DeviceBox{x, y, x + 1, y + 1});
    return window_.drawBitmap(path, x, y);
}

bool ViewCanvas::drawBitmapStretched(const std::string& path, int left, int top, int width, int height) {
    if (sheetEnded_) return true;
    note(DeviceBox{left, top, left + width, top + height});
    return window_.drawBitmapStretched(path, left, top, width, height);
}

}  // namespace orv
