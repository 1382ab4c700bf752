#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/canvas.h"

class QPagedPaintDevice;

// The canvas on a QPainter: printers, PDF files, images and widgets' backing
// images. Fonts are mapped once per description and bitmaps loaded once per
// file for the canvas's lifetime, so repeated labels cost only their drawing.

namespace orv {

class QtCanvas : public Canvas {
public:
    // On a device owned elsewhere, e.g. a window's backing image, which is
    // finished when the canvas goes. caps, when given, replace what the
    // device reports (the screen's real size).
    explicit QtCanvas(QPaintDevice& device, std::optional<DeviceCaps> caps = std::nullopt);
    // Owning the device: a printer or a PDF writer, ended with the canvas.
    explicit QtCanvas(std::unique_ptr<QPaintDevice> device);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    DeviceCaps caps() const override;
    [[nodiscard]] bool startDocument(const std::string& name) override;
    void endPage() override;
    std::optional<std::string> endDocument() override;
    void setPen(PenStyle style, int width, Colour colour) override;
    void setTextColour(Colour colour) override;
    void setTextBackground(Colour colour) override;
    void selectFont(const LogicalFont& font) override;
    void selectDefaultFont() override;
    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                        TextAlignment alignment) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void fillRectangle(int left, int top, int right, int bottom, Colour colour) override;
    void fillExactRectangle(double left, double top, double right, double bottom, Colour colour) override;
    [[nodiscard]] TextExtent textExtent(const std::string& text) override;
    [[nodiscard]] bool drawBitmap(const std::string& path, int x, int y) override;
    [[nodiscard]] bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) override;

    // A text drawn again in the same font is shaped only once, from its
    // second drawing on: its glyph runs are kept and drawn as they are, to
    // the same bytes. Off, every text is shaped each time.
    void setShapingCache(bool on) { shapingCache_ = on; }

private:
    struct MappedFont {
        LogicalFont logical;
        QFont font;
        QFontMetricsF metrics;
    };
    // Fonts by their index in fonts_.
    static constexpr int DefaultFont = -1;
    static constexpr int UnknownFont = -2;
    // Fill: no pen and the fill colour as the brush; the others have no brush.
    enum class PainterPen { Unknown, Text, Line, Fill };

    // The painter is active and the page open; false when the device
    // cannot be drawn on.
    [[nodiscard]] bool ready();
    int mappedIndex(const LogicalFont& font);
    const MappedFont& currentFont();
    void useTextPen();
    void useLinePen();
    void useFill(const QColor& colour);
    // Leaves Fill: outlines are not filled.
    void dropFill();
    void applyBackground();
    // A line of text in the current font, its baseline starting at the point.
    void drawLineOfText(QPointF baseline, const QString& line);
    // Its width in device pixels.
    double advanceOf(const QString& line);
    struct ShapedLine {
        QList<QGlyphRun> runs;
        double ascent = 0;
        double advance = 0;
    };
    // The kept shape of a line in the current font, shaped now when it was
    // seen before; null for a line seen the first time.
    const ShapedLine* shapedLine(const QString& line);
    void forgetShapes();
    // Null when the file is no Windows bitmap.
    const QImage* bitmap(const std::string& path);

    std::unique_ptr<QPaintDevice> owned_;
    QPaintDevice& device_;
    QPagedPaintDevice* paged_;
    std::optional<DeviceCaps> caps_;
    QPainter painter_;
    bool unusable_ = false;
    bool pageEnded_ = false;

    QPen linePen_;
    QColor textColour_ = Qt::black;
    std::optional<QColor> background_;  // none: texts are drawn without a background
    std::vector<MappedFont> fonts_;
    int currentFont_ = DefaultFont;
    // What the painter holds, so that repeated texts set nothing again.
    int fontInPainter_ = UnknownFont;
    PainterPen penInPainter_ = PainterPen::Unknown;
    std::optional<MappedFont> defaultFont_;
    std::map<std::string, QImage> bitmaps_;

    struct ShapeKey {
        int font;
        QString line;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    struct ShapeKeyHash {
        std::size_t operator()(const ShapeKey& key) const {
            return qHash(key.line, static_cast<std::size_t>(key.font));
        }
    };
    bool shapingCache_ = true;
    std::unordered_map<ShapeKey, ShapedLine, ShapeKeyHash> shapes_;
    // Hashes of the lines drawn once so far.
    std::unordered_set<std::size_t> seenOnce_;
};

}  // namespace orv
