/*
 * Keeps a white backing image for the window and copies it to the screen on repaint, so drawn
 * content survives being covered. Sizes from the frame fitter and the program go through
 * applySize, the user's arrive in resizeEvent, and both end in placeParts, which lays out the
 * client area and scroll bars and then fits the image. While a drawing is open the image keeps its
 * size, and the last endDrawing queues the postponed fit. Scroll bars, close requests and resizes
 * reach the program through post and the sink.
 */
#include "platform/qt/qt_text_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/qt/qt_frame_fit.h"
#include "platform/qt/qt_scroll_bar.h"

namespace orv {

// Shows the backing image; it never paints anything of its own.
class WindowClientArea : public QWidget {
public:
    // Qt no longer erases the background before a repaint; paintEvent fills the exposed part from
    // the image instead.
    explicit WindowClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    QImage& buffer() { return buffer_; }

    // Repaints the old place as well as the new one, or the old line would stay on screen. The
    // margin is needed because the pen draws past the rectangle: one 20 wide at x 10 covers 10 to
    // 29, but its right line falls on 30.
    void setOutline(std::optional<QRect> outline) {
        if (outline_) update(outline_->adjusted(-1, -1, 1, 1));
        outline_ = outline;
        if (outline_) update(outline_->adjusted(-1, -1, 1, 1));
    }

    // A new size gets a new white image holding the old content at its top
    // left. Returns whether the size changed.
    bool fitBuffer(QSize size) {
        if (buffer_.size() == size) return false;
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::white);
        // A zero-sized area gives a null image, which cannot be painted from or onto. What a
        // smaller size cuts off is lost; growing back shows white there.
        if (!buffer_.isNull() && !resized.isNull()) QPainter(&resized).drawImage(0, 0, buffer_);
        buffer_ = std::move(resized);
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), buffer_, event->rect());
        // Drawn on the widget after the image, so taking the outline away needs only a repaint.
        if (outline_) {
            painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
            painter.drawRect(*outline_);
        }
    }

private:
    QImage buffer_;
    std::optional<QRect> outline_;
};

namespace {

Qt::WindowFlags flagsOf(unsigned style) {
    // A thin border overrides the other frame styles: the window gets no system frame, and
    // paintEvent draws the line itself.
    if (style & WindowThinBorder) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops Qt's default title bar hints, so that only what the style names is
    // added back.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style & WindowCaption) flags |= Qt::WindowTitleHint;
    if (style & WindowSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WindowMinMaxBoxes) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

}  // namespace

QtTextWindow::QtTextWindow(int number, const WindowDef& def, EventSink sink)
    : QWidget(nullptr, flagsOf(def.style)),
      number_(number),
      sink_(std::move(sink)),
      sizeable_((def.style & WindowSizingBorder) != 0),
      border_((def.style & WindowThinBorder) ? 1 : 0),
      client_(new WindowClientArea(this)) {
    // The program's windows show what the dialogs do; typing stays with the
    // dialog that opened them.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The bars must exist before a size is applied, because placeParts reserves room just for
    // those it finds.
    if (def.style & WindowVerticalScroll) vertical_ = makeScrollBar(Qt::Vertical);
    if (def.style & WindowHorizontalScroll) horizontal_ = makeScrollBar(Qt::Horizontal);
    frameFit_ =
        new FrameFit(*this, QRect(def.x, def.y, def.width, def.height), [this](QSize size) { applySize(size); });
    programResizing_ = false;
}

QtScrollBar* QtTextWindow::makeScrollBar(Qt::Orientation orientation) {
    return new QtScrollBar(orientation, this,
                           [this](EventKind kind, int position, QPoint pressedAt) { post(kind, pressedAt, position); });
}

// Null when the window was created without that bar; the setters then do nothing.
QtScrollBar* QtTextWindow::scrollBar(Orientation bar) const {
    return bar == Orientation::Vertical ? vertical_ : horizontal_;
}

QImage& QtTextWindow::buffer() { return client_->buffer(); }

void QtTextWindow::bufferChanged() { client_->update(); }

// The canvas is gone only after this returns: the new size is taken on the
// next turn of the event loop.
void QtTextWindow::endDrawing() {
    // Drawings may nest, and only the last one to end may release the image. If another begins
    // before the queued call runs, placeParts finds the count above zero and marks the fit pending
    // again.
    if (--drawings_ > 0 || !fitPending_) return;
    fitPending_ = false;
    // With this window as the context object, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { placeParts(); }, Qt::QueuedConnection);
}

void QtTextWindow::clear() {
    buffer().fill(Qt::white);
    bufferChanged();
}

void QtTextWindow::writeText(int x, int y, const QString& text) {
    QImage& image = buffer();
    if (image.isNull() || text.isEmpty()) return;
    const QFont font = client_->font();
    const QFontMetrics metrics(font);
    QPainter painter(&image);
    painter.setFont(font);
    // Whites out the new text's own cell first, so that it replaces what stood there; an older,
    // longer text keeps its tail beyond the new width.
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
    painter.setPen(Qt::black);
    // drawText wants the baseline, not the top: with y 20 and an ascent of 12 it is 32.
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    bufferChanged();
}

int QtTextWindow::lineHeight() const { return QFontMetrics(client_->font()).lineSpacing(); }

QSize QtTextWindow::clientSize() const { return client_->buffer().size(); }

void QtTextWindow::resizeClient(QSize size) {
    frameFit_->keepSize();
    // The flag is up while applySize lays out the parts, so that an image fitted there posts no
    // Resized or Redraw. A resize event that follows finds the image at its new size already.
    programResizing_ = true;
    applySize(outerSizeFor(size));
    programResizing_ = false;
}

void QtTextWindow::setScrollRange(Orientation bar, int minimum, int maximum) {
    if (QtScrollBar* scroll = scrollBar(bar)) scroll->setRange(minimum, maximum);
}

void QtTextWindow::setScrollPos(Orientation bar, int position) {
    if (QtScrollBar* scroll = scrollBar(bar)) scroll->setValue(position);
}

QPoint QtTextWindow::mapToClient(QPoint screen) const { return client_->mapFromGlobal(screen); }

void QtTextWindow::setOutline(std::optional<QRect> outline) { client_->setOutline(outline); }

void QtTextWindow::setClientCursor(Qt::CursorShape shape) { client_->setCursor(shape); }

// The reverse of the sums in placeParts, and to be changed together with them. A client of 300 by
// 200 with a vertical bar 16 wide and a border of 1 needs 318 by 202.
QSize QtTextWindow::outerSizeFor(QSize client) const {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return client + QSize((vertical_ ? extent : 0) + 2 * border_, (horizontal_ ? extent : 0) + 2 * border_);
}

void QtTextWindow::applySize(QSize size) {
    if (sizeable_) {
        resize(size);
    } else {
        // Equal minimum and maximum sizes keep the user from resizing a window that has no sizing
        // border.
        setFixedSize(size);
    }
    // A hidden window gets its resize event only when shown; the parts and
    // the image must fit at once.
    placeParts();
}

void QtTextWindow::placeParts() {
    const QRect inner = rect().marginsRemoved(QMargins(border_, border_, border_, border_));
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A window smaller than its bars and border would give a negative size; the area stops at
    // zero.
    const QSize area(std::max(0, inner.width() - (vertical_ ? extent : 0)),
                     std::max(0, inner.height() - (horizontal_ ? extent : 0)));
    client_->setGeometry(QRect(inner.topLeft(), area));
    if (vertical_) vertical_->setGeometry(inner.left() + area.width(), inner.top(), extent, area.height());
    if (horizontal_) horizontal_->setGeometry(inner.left(), inner.top() + area.height(), area.width(), extent);
    // The widgets have moved already; only the image waits, since a painter may still be working
    // on it.
    if (drawings_ > 0) {
        fitPending_ = true;
        return;
    }
    // fitBuffer stands first because it must run in either case; the flag holds back only the
    // events.
    if (client_->fitBuffer(area) && !programResizing_) {
        post(EventKind::Resized);
        post(EventKind::Redraw);  // the new area needs content
    }
}

// Cursor and scroll position are filled in for scroll bar events; the other callers leave them at
// zero.
void QtTextWindow::post(EventKind kind, QPoint cursor, int scrollPos) {
    Event event;
    event.kind = kind;
    event.window = WindowRef::window(number_);
    event.cursor = Point{cursor.x(), cursor.y()};
    event.scrollPos = scrollPos;
    sink_(event);
}

void QtTextWindow::closeEvent(QCloseEvent* event) {
    // Only the program closes its windows; the user's request is an event.
    event->ignore();
    post(EventKind::CloseRequest);
}

void QtTextWindow::resizeEvent(QResizeEvent*) { placeParts(); }

void QtTextWindow::paintEvent(QPaintEvent*) {
    if (border_ == 0) return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // drawRect reaches one pixel past the width it is given, so in a window 100 wide, a width of
    // 99 puts the right line on the last column.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace orv
