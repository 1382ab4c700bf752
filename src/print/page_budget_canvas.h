/*
 * Puts a page limit between the engine and a device without the drawing code having to know. Calls
 * that draw go through the share; document control, pens, colours, fonts and measuring go straight
 * to the device.
 */
#pragma once

#include "platform/canvas.h"
#include "print/page_copies.h"

namespace orv {

// The device as the engine draws on it: every drawing is counted against
// the page's share, and those beyond it are left out.
class PageBudgetCanvas : public Canvas {
public:
    // Both are held by reference and not owned, so they must outlive this canvas.
    PageBudgetCanvas(Canvas& device, PageCopies& share) : device_(device), share_(share) {}

    // Barcode drawing chooses exact or whole-pixel bars from these, so they must be the device's
    // own.
    DeviceCaps caps() const override { return device_.caps(); }
    [[nodiscard]] bool startDocument(const std::string& name) override { return device_.startDocument(name); }
    // Does not reset the share: PageCopies::startPage has to be called separately for the new
    // page.
    void endPage() override { device_.endPage(); }
    [[nodiscard]] std::optional<std::string> endDocument() override { return device_.endDocument(); }
    bool outputLost() const override { return device_.outputLost(); }

    // Pen, colours and font are passed on even when the share is spent, so the device's settings
    // stay in step with what the engine selected.
    void setPen(PenStyle style, int width, Colour colour) override { device_.setPen(style, width, colour); }
    void setTextColour(Colour colour) override { device_.setTextColour(colour); }
    void setTextBackground(Colour colour) override { device_.setTextBackground(colour); }
    void selectFont(const LogicalFont& font) override { device_.selectFont(font); }
    void selectDefaultFont() override { device_.selectDefaultFont(); }

    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                        TextAlignment alignment) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void fillRectangle(int left, int top, int right, int bottom, Colour colour) override;
    void fillExactRectangle(double left, double top, double right, double bottom, Colour colour) override;
    // Measuring puts nothing on the page and is not counted; placing barcode digits needs the real
    // width.
    [[nodiscard]] TextExtent textExtent(const std::string& text) override { return device_.textExtent(text); }
    // A bitmap left out counts as drawn.
    bool drawBitmap(const std::string& path, int x, int y) override;
    bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) override;

private:
    Canvas& device_;
    PageCopies& share_;
};

}  // namespace orv
