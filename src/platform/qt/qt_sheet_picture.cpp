/*
 * Draws a label sheet as a grid of numbered places and turns a click into the choice of the first
 * label. Painting and hit testing both take their rectangles from placeRect, so a click lands on
 * the place that is seen there. firstLabel_ is the only state that changes the colours;
 * setFirstLabel keeps it within the sheet and asks for a repaint.
 */
#include "platform/qt/qt_sheet_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "text/translate.h"

namespace orv {
namespace {

// The picture stands for an A4 sheet, 210 by 297 mm, this high.
constexpr int SheetHeight = 220;
// Integer arithmetic: 220 * 210 / 297 gives 155 pixels.
constexpr int SheetWidth = SheetHeight * 210 / 297;
// Around the sheet and between its places.
constexpr int Margin = 4;
constexpr int Gap = 2;
// A place's number is written only where it fits.
constexpr int LeastNumberHeight = 12;
constexpr int LeastNumberWidth = 16;
const QColor UsedColour(200, 200, 200);
// The least width and height of a place that still shows.
constexpr int LeastPlaceSize = 4;

}  // namespace

// Counts below 1 are taken as 1. Rows are rounded up: 10 places in 3 columns give (10 + 2) / 3 = 4
// rows. columns_ has to be initialised before rows_, which is computed from it.
QtSheetPicture::QtSheetPicture(int columns, int places, QWidget* parent)
    : QWidget(parent),
      columns_(std::max(1, columns)),
      rows_(std::max(1, (std::max(1, places) + columns_ - 1) / columns_)),
      places_(std::max(1, places)) {
    setObjectName(QStringLiteral("sheetPicture"));
    setToolTip(fromCp1252(orv::tr(u8"Ein Klick auf einen Platz lässt den Druck dort beginnen.")));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Static, so it can be asked before a picture exists; it must round the rows as the constructor
// does. The limits work out at 155 / 4 = 38 columns and 220 / 4 = 55 rows.
bool QtSheetPicture::showsPlaces(int columns, int places) {
    const int across = std::max(1, columns);
    const int down = (std::max(1, places) + across - 1) / across;
    return across <= SheetWidth / LeastPlaceSize && down <= SheetHeight / LeastPlaceSize;
}

QSize QtSheetPicture::sizeHint() const { return {SheetWidth + 2 * Margin, SheetHeight + 2 * Margin}; }

// Does not call chosen_, so a place set by the program is not reported back as a click.
void QtSheetPicture::setFirstLabel(int place) {
    firstLabel_ = std::clamp(place, 1, places_);
    update();
}

QRect QtSheetPicture::sheetRect() const { return {Margin, Margin, SheetWidth, SheetHeight}; }

QRect QtSheetPicture::placeRect(int place) const {
    const QRect sheet = sheetRect();
    const int row = (place - 1) / columns_;
    const int column = (place - 1) % columns_;
    // Multiplying before dividing spreads the rounding over the sheet, and neighbours share an
    // edge: 3 columns on 155 pixels start at offsets 0, 51 and 103, and the last ends at 155.
    const auto edge = [](int start, int length, int count, int k) { return start + length * k / count; };
    const int left = edge(sheet.left(), sheet.width(), columns_, column);
    const int right = edge(sheet.left(), sheet.width(), columns_, column + 1);
    const int top = edge(sheet.top(), sheet.height(), rows_, row);
    const int bottom = edge(sheet.top(), sheet.height(), rows_, row + 1);
    // Places too small for a gap touch.
    const int gapX = right - left > 2 * Gap ? Gap : 0;
    const int gapY = bottom - top > 2 * Gap ? Gap : 0;
    // QRect takes its second corner as inclusive, hence the - 1.
    return QRect(QPoint(left + gapX, top + gapY), QPoint(right - gapX - 1, bottom - gapY - 1));
}

void QtSheetPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(sheetRect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(sheetRect().adjusted(0, 0, -1, -1));
    const QColor highlight = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
    QFont small = font();
    // setPixelSize needs a value above 0; the text is two thirds of a place high, 11 pixels at
    // most.
    small.setPixelSize(std::max(1, std::min(placeRect(1).height() * 2 / 3, 11)));
    painter.setFont(small);
    for (int place = 1; place <= places_; ++place) {
        const QRect cell = placeRect(place);
        const bool first = place == firstLabel_;
        painter.fillRect(cell, first ? highlight : place < firstLabel_ ? UsedColour : QColor(Qt::white));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        if (cell.height() >= LeastNumberHeight && cell.width() >= LeastNumberWidth) {
            painter.setPen(first ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
            painter.drawText(cell, Qt::AlignCenter, QString::number(place));
        }
    }
}

void QtSheetPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    for (int place = 1; place <= places_; ++place) {
        // A click in a gap or on the margin hits no place and changes nothing.
        if (!placeRect(place).contains(at)) continue;
        setFirstLabel(place);
        if (chosen_) chosen_(place);
        return;
    }
}

}  // namespace orv
