#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_family.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_cp1252.h"
#include "platform/regular_file.h"
#include "text/codepage.h"
#include "text/translate.h"

namespace orv {

namespace {

// Fonts are measured at this pixel size to find the one whose character
// cell has the asked height.
constexpr int ReferencePixelSize = 1000;
// Distinct fonts and bitmaps kept per canvas; a form holds at most 69 slots.
constexpr std::size_t MappedFontLimit = 128;
// Coordinates are held this near to 0, so that QRect's and the painter's
// sums of them stay within an int; pixel sizes of fonts likewise.
constexpr int CoordinateLimit = 1 << 24;
constexpr int FontPixelLimit = 10000;
constexpr std::size_t BitmapLimit = 16;
// A bitmap file and its pixels in memory: far more than a label needs.
constexpr std::size_t BitmapFileSizeLimit = 64 << 20;
constexpr int BitmapPixelMegabytes = 128;

// Shaped lines kept, and lines remembered as seen once: a run of many
// different texts, as a long mail merge is, keeps no more.
constexpr std::size_t ShapedLineLimit = 4096;
constexpr std::size_t SeenLineLimit = 65536;

// Lines with control characters are left to the painter's own rules, and
// so are underlined and struck-out ones: glyph runs measure the lines
// through them a pixel shorter than the painter does.
bool keepsItsShape(const QString& line, const LogicalFont& font) {
    return !font.underline && !font.strikeOut &&
           std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20; });
}

double cellHeight(const QFont& font, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return metrics.ascent() + metrics.descent();
}

int held(int coordinate) { return std::clamp(coordinate, -CoordinateLimit, CoordinateLimit); }

// The rectangle from (left, top) to (right, bottom), less inset at the far
// edges.
QRect rectBetween(int left, int top, int right, int bottom, int inset) {
    const int x = held(left);
    const int y = held(top);
    return QRect(x, y, held(right) - x - inset, held(bottom) - y - inset);
}

// A positive height is the character cell, a negative one the character
// height without internal leading, which is the em size.
QFont qtFontOf(const LogicalFont& logical, const QFont& defaultFont, QPaintDevice* device) {
    QFont font(fromCp1252(logical.face));
    font.setStyleHint(styleHintOf(logical.pitchAndFamily));
    font.setFixedPitch((logical.pitchAndFamily & 0x0F) == 1);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(logical.weight == 0 ? 400 : logical.weight, 1, 1000)));
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);
    const int height = std::clamp(logical.height, -FontPixelLimit, FontPixelLimit);
    if (height > 0) {
        font.setPixelSize(ReferencePixelSize);
        const double cell = cellHeight(font, device);
        const double pixels = cell > 0 ? static_cast<double>(height) * ReferencePixelSize / cell : height;
        font.setPixelSize(static_cast<int>(std::lround(std::clamp(pixels, 1.0, double{FontPixelLimit}))));
    } else if (height < 0) {
        font.setPixelSize(-height);
    } else if (defaultFont.pointSizeF() > 0) {
        font.setPointSizeF(defaultFont.pointSizeF());
    } else {
        font.setPixelSize(defaultFont.pixelSize());
    }
    if (logical.width > 0) {
        const double average = QFontMetricsF(font, device).averageCharWidth();
        if (average > 0) {
            font.setStretch(static_cast<int>(std::lround(std::clamp(100.0 * logical.width / average, 1.0, 4000.0))));
        }
    }
    return font;
}

// A Windows bitmap file; a null image for anything else. A device or pipe
// of that name is not waited for, and neither the file nor its pixels may
// fill the memory.
QImage windowsBitmap(const std::string& path) {
    const FileContent file = readRegularFile(cp1252ToUtf8(path).c_str(), BitmapFileSizeLimit);
    if (!file.content) return QImage();
    QByteArray bytes = QByteArray::fromStdString(*file.content);
    QBuffer buffer(&bytes);
    QImageReader::setAllocationLimit(BitmapPixelMegabytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// CR LF, CR and LF all end a line.
QStringList linesOf(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified.split(u'\n');
}

}  // namespace

QtCanvas::QtCanvas(QPaintDevice& device, std::optional<DeviceCaps> caps)
    : device_(device), paged_(dynamic_cast<QPagedPaintDevice*>(&device)), caps_(caps) {
    linePen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QtCanvas::QtCanvas(std::unique_ptr<QPaintDevice> device) : QtCanvas(*device) { owned_ = std::move(device); }

QtCanvas::~QtCanvas() {
    if (painter_.isActive()) painter_.end();
}

DeviceCaps QtCanvas::caps() const {
    if (caps_) return *caps_;
    // The device's own millimetres are rounded to whole ones: an A4 page of
    // 595 points is reported as 210 mm although it is 209.9 mm wide.
    constexpr double MillimetresPerInch = 25.4;
    const int widthPx = device_.width();
    const int heightPx = device_.height();
    return DeviceCaps{widthPx * MillimetresPerInch / device_.logicalDpiX(),
                      heightPx * MillimetresPerInch / device_.logicalDpiY(), widthPx, heightPx};
}

bool QtCanvas::startDocument(const std::string& name) {
    if (!painter_.isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device_)) printer->setDocName(fromCp1252(name));
        if (auto* writer = dynamic_cast<QPdfWriter*>(&device_)) writer->setTitle(fromCp1252(name));
    }
    return ready();
}

void QtCanvas::endPage() {
    if (!paged_ || !ready()) return;
    // ready() opened the page if the last one was ended already, so two
    // ejects in a row leave an empty page.
    pageEnded_ = true;
}

std::optional<std::string> QtCanvas::endDocument() {
    if (!paged_) return std::nullopt;
    const bool handedOver = !painter_.isActive() || painter_.end();
    // Beginning again would start the file or the printer job anew.
    unusable_ = true;
    if (!handedOver) return orv::tr(u8"Der Drucker hat das Dokument nicht angenommen.");
    return std::nullopt;
}

bool QtCanvas::ready() {
    if (unusable_) return false;
    if (!painter_.isActive()) {
        if (!painter_.begin(&device_)) {
            unusable_ = true;
            return false;
        }
        painter_.setBrush(Qt::NoBrush);
        if (background_) applyBackground();
        fontInPainter_ = UnknownFont;
        penInPainter_ = PainterPen::Unknown;
    }
    if (pageEnded_) {
        paged_->newPage();
        pageEnded_ = false;
    }
    return true;
}

// Every field sets its colour: the painter keeps its pen while it stays.
void QtCanvas::setPen(PenStyle style, int width, Colour colour) {
    const Qt::PenStyle qtStyle = style == PenStyle::Dotted   ? Qt::DotLine
                                 : style == PenStyle::Dashed ? Qt::DashLine
                                                             : Qt::SolidLine;
    const QPen pen(colourOf(colour), std::max(1, width), qtStyle, Qt::FlatCap, Qt::MiterJoin);
    if (pen == linePen_) return;
    linePen_ = pen;
    if (penInPainter_ == PainterPen::Line) penInPainter_ = PainterPen::Unknown;
}

void QtCanvas::setTextColour(Colour colour) {
    const QColor textColour = colourOf(colour);
    if (textColour == textColour_) return;
    textColour_ = textColour;
    if (penInPainter_ == PainterPen::Text) penInPainter_ = PainterPen::Unknown;
}

void QtCanvas::setTextBackground(Colour colour) {
    background_ = colourOf(colour);
    if (painter_.isActive()) applyBackground();
}

void QtCanvas::applyBackground() {
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(*background_);
}

int QtCanvas::mappedIndex(const LogicalFont& font) {
    for (std::size_t i = fonts_.size(); i-- > 0;) {
        if (fonts_[i].logical == font) return static_cast<int>(i);
    }
    if (fonts_.size() >= MappedFontLimit) {
        fonts_.clear();
        fontInPainter_ = UnknownFont;
        forgetShapes();
    }
    const QFont mapped = qtFontOf(font, QGuiApplication::font(), &device_);
    fonts_.push_back(MappedFont{font, mapped, QFontMetricsF(mapped, &device_)});
    return static_cast<int>(fonts_.size() - 1);
}

void QtCanvas::selectFont(const LogicalFont& font) {
    if (currentFont_ != DefaultFont && fonts_[static_cast<std::size_t>(currentFont_)].logical == font) return;
    currentFont_ = mappedIndex(font);
}

void QtCanvas::selectDefaultFont() { currentFont_ = DefaultFont; }

const QtCanvas::MappedFont& QtCanvas::currentFont() {
    if (currentFont_ != DefaultFont) return fonts_[static_cast<std::size_t>(currentFont_)];
    if (!defaultFont_) {
        const QFont font = QGuiApplication::font();
        defaultFont_.emplace(MappedFont{LogicalFont{}, font, QFontMetricsF(font, &device_)});
    }
    return *defaultFont_;
}

void QtCanvas::useTextPen() {
    if (fontInPainter_ != currentFont_) {
        painter_.setFont(currentFont().font);
        fontInPainter_ = currentFont_;
    }
    if (penInPainter_ != PainterPen::Text) {
        dropFill();
        painter_.setPen(textColour_);
        penInPainter_ = PainterPen::Text;
    }
}

void QtCanvas::useLinePen() {
    if (penInPainter_ != PainterPen::Line) {
        dropFill();
        painter_.setPen(linePen_);
        penInPainter_ = PainterPen::Line;
    }
}

// The PDF writer writes the colour again whenever it changes; bars of one
// colour in a row share it.
void QtCanvas::useFill(const QColor& colour) {
    if (penInPainter_ == PainterPen::Fill && painter_.brush().color() == colour) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    penInPainter_ = PainterPen::Fill;
}

void QtCanvas::dropFill() {
    if (penInPainter_ == PainterPen::Fill) painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
    if (text.empty() || !ready()) return;
    x = held(x);
    y = held(y);
    useTextPen();
    const MappedFont& font = currentFont();
    const QString shown = fromCp1252(text);
    const int escapement = font.logical.escapement;
    if (escapement == 0) {
        drawLineOfText(QPointF(x, y + font.metrics.ascent()), shown);
        return;
    }
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-(escapement / 10.0));  // an int's negation overflows at its end
    drawLineOfText(QPointF(0, font.metrics.ascent()), shown);
    painter_.restore();
}

void QtCanvas::drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                              TextAlignment alignment) {
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || right <= left || bottom <= top) return;
    if (text.empty() || !ready()) return;
    left = held(left);
    top = held(top);
    right = held(right);
    bottom = held(bottom);
    useTextPen();
    const MappedFont& font = currentFont();
    const QStringList lines = linesOf(fromCp1252(text));
    const double lineHeight = font.metrics.ascent() + font.metrics.descent();
    const double boxWidth = right - left;
    std::vector<double> widths;
    widths.reserve(static_cast<std::size_t>(lines.size()));
    bool fits = static_cast<double>(lines.size()) * lineHeight <= bottom - top;
    for (const QString& line : lines) {
        widths.push_back(advanceOf(line));
        fits = fits && widths.back() <= boxWidth;
    }
    // Clipping costs a state change on every device; most texts fit.
    if (!fits) {
        painter_.save();
        painter_.setClipRect(QRect(left, top, right - left, bottom - top));
    }
    double lineTop = top;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double width = widths[static_cast<std::size_t>(i)];
        const double x = alignment == TextAlignment::Left    ? left
                         : alignment == TextAlignment::Right ? right - width
                                                             : left + (boxWidth - width) / 2;
        drawLineOfText(QPointF(x, lineTop + font.metrics.ascent()), lines[i]);
        lineTop += lineHeight;
    }
    if (!fits) painter_.restore();
}

void QtCanvas::drawLineOfText(QPointF baseline, const QString& line) {
    if (const ShapedLine* shaped = shapedLine(line)) {
        const QPointF layoutTop(baseline.x(), baseline.y() - shaped->ascent);
        for (const QGlyphRun& run : shaped->runs) painter_.drawGlyphRun(layoutTop, run);
    } else {
        painter_.drawText(baseline, line);
    }
}

double QtCanvas::advanceOf(const QString& line) {
    const auto found = shapes_.find(ShapeKey{currentFont_, line});
    return found != shapes_.end() ? found->second.advance : currentFont().metrics.horizontalAdvance(line);
}

const QtCanvas::ShapedLine* QtCanvas::shapedLine(const QString& line) {
    if (!shapingCache_ || !keepsItsShape(line, currentFont().logical)) return nullptr;
    ShapeKey key{currentFont_, line};
    if (const auto found = shapes_.find(key); found != shapes_.end()) return &found->second;
    const std::size_t hash = ShapeKeyHash{}(key);
    if (seenOnce_.insert(hash).second) {
        if (seenOnce_.size() > SeenLineLimit) seenOnce_ = {hash};
        return nullptr;
    }
    if (shapes_.size() >= ShapedLineLimit) shapes_.clear();
    const MappedFont& font = currentFont();
    QTextLayout layout(line, font.font, &device_);
    layout.beginLayout();
    QTextLine shapedLine = layout.createLine();
    layout.endLayout();
    shapedLine.setPosition(QPointF(0, 0));
    ShapedLine shaped{layout.glyphRuns(), shapedLine.ascent(), font.metrics.horizontalAdvance(line)};
    return &shapes_.emplace(std::move(key), std::move(shaped)).first->second;
}

void QtCanvas::forgetShapes() {
    shapes_.clear();
    seenOnce_.clear();
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (!ready()) return;
    useLinePen();
    painter_.drawLine(QPoint(held(x1), held(y1)), QPoint(held(x2), held(y2)));
}

// A stroked QRect covers its width plus one pixel, so the far edges come in
// by one to lie on right - 1 and bottom - 1.
void QtCanvas::drawRectangle(int left, int top, int right, int bottom) {
    if (!ready()) return;
    useLinePen();
    painter_.drawRect(rectBetween(left, top, right, bottom, 1));
}

void QtCanvas::drawEllipse(int left, int top, int right, int bottom) {
    if (!ready()) return;
    useLinePen();
    painter_.drawEllipse(rectBetween(left, top, right, bottom, 1));
}

void QtCanvas::fillRectangle(int left, int top, int right, int bottom, Colour colour) {
    if (right <= left || bottom <= top || !ready()) return;
    useFill(colourOf(colour));
    painter_.drawRect(rectBetween(left, top, right, bottom, 0));
}

void QtCanvas::fillExactRectangle(double left, double top, double right, double bottom, Colour colour) {
    const auto limit = static_cast<double>(CoordinateLimit);
    left = std::clamp(left, -limit, limit);
    top = std::clamp(top, -limit, limit);
    right = std::clamp(right, -limit, limit);
    bottom = std::clamp(bottom, -limit, limit);
    if (!caps().shadesPartialPixels) {
        fillRectangle(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                      static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom)), colour);
        return;
    }
    if (right <= left || bottom <= top || !ready()) return;
    useFill(colourOf(colour));
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

TextExtent QtCanvas::textExtent(const std::string& text) {
    const QStringList lines = linesOf(fromCp1252(text));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, advanceOf(line));
    const QFontMetricsF& metrics = currentFont().metrics;
    const double height = static_cast<double>(lines.size()) * (metrics.ascent() + metrics.descent());
    return TextExtent{static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

const QImage* QtCanvas::bitmap(const std::string& path) {
    auto found = bitmaps_.find(path);
    if (found == bitmaps_.end()) {
        if (bitmaps_.size() >= BitmapLimit) bitmaps_.clear();
        found = bitmaps_.emplace(path, windowsBitmap(path)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

bool QtCanvas::drawBitmap(const std::string& path, int x, int y) {
    const QImage* image = bitmap(path);
    if (!image) return false;
    if (ready()) painter_.drawImage(QPoint(held(x), held(y)), *image);
    return true;
}

bool QtCanvas::drawBitmapStretched(const std::string& path, int left, int top, int width, int height) {
    const QImage* image = bitmap(path);
    if (!image) return false;
    if (width > 0 && height > 0 && ready()) {
        const QRect target(held(left), held(top), std::min(width, CoordinateLimit), std::min(height, CoordinateLimit));
        painter_.drawImage(target, *image);
    }
    return true;
}

}  // namespace orv
