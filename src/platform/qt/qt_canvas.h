#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
    void endDocument() override;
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
    [[nodiscard]] bool drawBitmap(const std::string& path, int x, int y) override;
    [[nodiscard]] bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) override;

private:
    struct MappedFont {
        LogicalFont logical;
        QFont font;
        QFontMetricsF metrics;
    };
    // Fonts by their index in fonts_.
    static constexpr int DefaultFont = -1;
    static constexpr int UnknownFont = -2;
    enum class PainterPen { Unknown, Text, Line };

    // The painter is active and the page open; false when the device
    // cannot be drawn on.
    [[nodiscard]] bool ready();
    int mappedIndex(const LogicalFont& font);
    const MappedFont& currentFont();
    void useTextPen();
    void useLinePen();
    void applyBackground();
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
};

}  // namespace orv
