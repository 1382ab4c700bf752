/*
 * Asks the page's share before each drawing and calls the device only when it is granted. A text
 * is charged with its bytes, other drawings with none, though they still count as a drawing. A
 * refusal is not reported to the caller here; drawCopies learns of it from the share's full()
 * after each field.
 */
#include "print/page_budget_canvas.h"

namespace orv {

void PageBudgetCanvas::drawText(int x, int y, const std::string& text) {
    if (share_.takeDrawing(text.size())) device_.drawText(x, y, text);
}

// One call is one drawing however long the text: a 300-byte listing asks for one drawing and 300
// bytes.
void PageBudgetCanvas::drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                                      TextAlignment alignment) {
    if (share_.takeDrawing(text.size())) device_.drawTextInRect(left, top, right, bottom, text, alignment);
}

void PageBudgetCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (share_.takeDrawing(0)) device_.drawLine(x1, y1, x2, y2);
}

void PageBudgetCanvas::drawRectangle(int left, int top, int right, int bottom) {
    if (share_.takeDrawing(0)) device_.drawRectangle(left, top, right, bottom);
}

void PageBudgetCanvas::drawEllipse(int left, int top, int right, int bottom) {
    if (share_.takeDrawing(0)) device_.drawEllipse(left, top, right, bottom);
}

void PageBudgetCanvas::fillRectangle(int left, int top, int right, int bottom, Colour colour) {
    if (share_.takeDrawing(0)) device_.fillRectangle(left, top, right, bottom, colour);
}

void PageBudgetCanvas::fillExactRectangle(double left, double top, double right, double bottom, Colour colour) {
    if (share_.takeDrawing(0)) device_.fillExactRectangle(left, top, right, bottom, colour);
}

bool PageBudgetCanvas::drawBitmap(const std::string& path, int x, int y) {
    // The share is asked first, and a refusal gives true without touching the device. Otherwise
    // the result is the device's own.
    return !share_.takeDrawing(0) || device_.drawBitmap(path, x, y);
}

bool PageBudgetCanvas::drawBitmapStretched(const std::string& path, int left, int top, int width, int height) {
    return !share_.takeDrawing(0) || device_.drawBitmapStretched(path, left, top, width, height);
}

}  // namespace orv
