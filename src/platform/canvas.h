#pragma once

#include <optional>
#include <string>

#include "platform/colour.h"

// The one drawing device. Printer, PDF file, preview window, image and the
// recording device of the tests all implement it, so the print engine never
// asks what it draws on. Coordinates are device pixels; texts are
// Windows-1252 like every text of the program.

namespace orv {

struct DeviceCaps {
    // HORZSIZE and VERTSIZE: the printable width and height, as exact as the
    // device's resolution gives them (pixels x 25.4 / dots per inch), so that
    // lengths come out at their size across the whole page.
    double widthMm = 0;
    double heightMm = 0;
    int widthPx = 0;   // HORZRES
    int heightPx = 0;  // VERTRES
    // A screen shows an edge inside a pixel by shading the pixel; a printer
    // prints a pixel or leaves it, so that a scanner reads its modules.
    bool shadesPartialPixels = false;
};

// Device pixels a text takes in a font.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// A font as the form describes it. A positive height asks for that
// character cell (ascent plus descent) in pixels, a negative one for that
// character height without the internal leading, 0 for the device's
// default size.
struct LogicalFont {
    std::string face;  // at most 32 characters
    int height = 0;
    int width = 0;       // 0: the face's own proportions
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int orientation = 0;
    int weight = 400;  // 0 counts as 400, 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int pitchAndFamily = 0;  // family in the high 4 bits, pitch (1 fixed, 2 variable) in the low 4

    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;
};

enum class PenStyle { Solid, Dashed, Dotted };
enum class TextAlignment { Left, Centred, Right };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual DeviceCaps caps() const = 0;

    // Document control on printers and PDF files; a no-op elsewhere. The
    // first page is open from the start. endPage finishes the current page;
    // the next drawing, or the next endPage, opens the following one, so
    // two endPage calls in a row leave an empty page. endDocument finishes
    // the document without adding a page of its own and hands it to the
    // printer or writes the file; the reason when that failed, so that the
    // document is not there or not whole. startDocument is false when the
    // device cannot be written; drawing then does nothing.
    [[nodiscard]] virtual bool startDocument(const std::string& name) = 0;
    virtual void endPage() = 0;
    [[nodiscard]] virtual std::optional<std::string> endDocument() = 0;
    // True once output was lost on the way (a full disk): the document can
    // no longer come out whole, and endDocument will say why. Only devices
    // that write as they draw learn it before the end.
    virtual bool outputLost() const { return false; }

    // Lines, rectangles and ellipses use the pen; texts the text colour and,
    // once one has been set, an opaque text background. The pen starts
    // solid, one pixel wide and black.
    virtual void setPen(PenStyle style, int width, Colour colour) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setTextBackground(Colour colour) = 0;
    virtual void selectFont(const LogicalFont& font) = 0;
    virtual void selectDefaultFont() = 0;

    // The top-left corner of the text's character cell at (x, y), rotated
    // about that point by the font's escapement.
    virtual void drawText(int x, int y, const std::string& text) = 0;
    // Line breaks (CR, LF or both) start new lines; no word wrap; clipped
    // to the rectangle; nothing is drawn when a coordinate is negative or
    // the rectangle is empty.
    virtual void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                                TextAlignment alignment) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // Rectangles and ellipses exclude their right and bottom edges: the
    // outline runs through the pixels left .. right - 1 and top .. bottom - 1.
    // The inside is not filled.
    virtual void drawRectangle(int left, int top, int right, int bottom) = 0;
    virtual void drawEllipse(int left, int top, int right, int bottom) = 0;
    // Fills left .. right - 1 and top .. bottom - 1 in the colour, without
    // an outline and without touching the pen: the bars and modules of a
    // barcode. Nothing is filled when the rectangle is empty.
    virtual void fillRectangle(int left, int top, int right, int bottom, Colour colour) = 0;
    // The same at the exact place: on a device that shades partial pixels
    // an edge inside a pixel shades it by the part covered; elsewhere the
    // edges fall on whole pixels as fillRectangle's do.
    virtual void fillExactRectangle(double left, double top, double right, double bottom, Colour colour) = 0;

    // The room the text takes in the selected font, laid out as
    // drawTextInRect lays it out: its widest line by all its lines.
    [[nodiscard]] virtual TextExtent textExtent(const std::string& text) = 0;

    // A Windows bitmap file at its own size in device pixels, or stretched
    // into a rectangle. False when the file cannot be read as a bitmap; the
    // printout then draws nothing there, so callers may pass over it.
    virtual bool drawBitmap(const std::string& path, int x, int y) = 0;
    virtual bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) = 0;
};

}  // namespace orv
