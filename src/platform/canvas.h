#pragma once

#include <string>

#include "platform/ui.h"

// The one drawing device. Printer, PDF file, preview window, image and the
// recording device of the tests all implement it, so the print engine never
// asks what it draws on. Coordinates are device pixels.

namespace orv {

struct DeviceCaps {
    int widthMm = 0;    // HORZSIZE
    int heightMm = 0;   // VERTSIZE
    int widthPx = 0;    // HORZRES
    int heightPx = 0;   // VERTRES
};

// A font as the form describes it; height is the character cell in pixels.
struct LogicalFont {
    std::string face;   // at most 32 characters
    int height = 0;
    int width = 0;
    int escapement = 0;   // tenths of a degree, counter-clockwise
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int pitchAndFamily = 0;
};

enum class PenStyle { Solid, Dashed, Dotted };
enum class TextAlignment { Left, Centred, Right };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual DeviceCaps caps() const = 0;

    // Document control; meaningful on printers and PDF files.
    virtual bool startDocument(const std::string& name) = 0;
    virtual void endPage() = 0;
    virtual void endDocument() = 0;

    virtual void setPen(PenStyle style, int width, Colour colour) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setTextBackground(Colour colour) = 0;
    virtual void selectFont(const LogicalFont& font) = 0;
    virtual void selectDefaultFont() = 0;

    virtual void drawText(int x, int y, const std::string& text) = 0;
    // Without word wrap, clipped to the rectangle; nothing is drawn when a
    // coordinate is negative.
    virtual void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                                TextAlignment alignment) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRectangle(int left, int top, int right, int bottom) = 0;
    virtual void drawEllipse(int left, int top, int right, int bottom) = 0;

    // A Windows bitmap file at its own size, or stretched into a rectangle.
    // False when the file cannot be read as a bitmap.
    virtual bool drawBitmap(const std::string& path, int x, int y) = 0;
    virtual bool drawBitmapStretched(const std::string& path, int left, int top, int width,
                                     int height) = 0;
};

}  // namespace orv
