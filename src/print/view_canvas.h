#pragma once

#include <vector>

#include "platform/canvas.h"

// The preview's window as the print engine draws on it: the paper shown at
// the size the view chose (its capabilities say so, so the engine scales
// everything itself), one sheet only, and where each field was drawn.

namespace orv {

// Device pixels from left to right - 1 and top to bottom - 1.
struct DeviceBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] bool contains(int x, int y, int margin) const {
        return x >= left - margin && x < right + margin && y >= top - margin && y < bottom + margin;
    }
    friend bool operator==(const DeviceBox&, const DeviceBox&) = default;
};

// A slot's own place on the first label, as far as its drawing reached.
struct DrawnField {
    int slot = 0;
    DeviceBox box;
};

class ViewCanvas : public Canvas {
public:
    // drawnSlot names the slot being drawn at each call, 0 for none.
    ViewCanvas(Canvas& window, DeviceCaps caps, const int& drawnSlot)
        : window_(window), caps_(caps), drawnSlot_(drawnSlot) {}

    // In the order drawn: a later field lies on top.
    const std::vector<DrawnField>& drawnFields() const { return drawnFields_; }

    DeviceCaps caps() const override { return caps_; }
    // The window has no pages: the view shows the first sheet and ends there.
    [[nodiscard]] bool startDocument(const std::string&) override { return true; }
    void endPage() override { sheetEnded_ = true; }
    [[nodiscard]] std::optional<std::string> endDocument() override { return std::nullopt; }

    void setPen(PenStyle style, int width, Colour colour) override { window_.setPen(style, width, colour); }
    void setTextColour(Colour colour) override { window_.setTextColour(colour); }
    void setTextBackground(Colour colour) override { window_.setTextBackground(colour); }
    void selectFont(const LogicalFont& font) override {
        escapement_ = font.escapement;
        window_.selectFont(font);
    }
    void selectDefaultFont() override {
        escapement_ = 0;
        window_.selectDefaultFont();
    }

    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                        TextAlignment alignment) override;
    [[nodiscard]] TextExtent textExtent(const std::string& text) override { return window_.textExtent(text); }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void fillRectangle(int left, int top, int right, int bottom, Colour colour) override;
    void fillExactRectangle(double left, double top, double right, double bottom, Colour colour) override;
    bool drawBitmap(const std::string& path, int x, int y) override;
    bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) override;

private:
    // Adds the box to the field being drawn.
    void note(DeviceBox box);

    Canvas& window_;
    DeviceCaps caps_;
    const int& drawnSlot_;
    bool sheetEnded_ = false;
    int escapement_ = 0;  // of the font selected: texts are turned about their point
    std::vector<DrawnField> drawnFields_;
};

}  // namespace orv
