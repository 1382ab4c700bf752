#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "platform/qt/qt_event_sink.h"
#include "platform/window_ui.h"

// One of the program's numbered plain windows. Its client area shows a white
// backing image that the program draws into; repaints copy the image, so the
// program hears of a window only when new area needs content (after the user
// resized it). Optional scroll bars run along the right and bottom edges of
// the client area and report like the dialogs' scroll bars.

namespace orv {

class FrameFit;
class QtScrollBar;
class WindowClientArea;

class QtTextWindow : public QWidget {
public:
    QtTextWindow(int number, const WindowDef& def, EventSink sink);

    // The backing image of the client area, for anything that draws into it;
    // call bufferChanged() after drawing.
    QImage& buffer();
    void bufferChanged();
    // A canvas draws into the image from begin to end. The image keeps its
    // size meanwhile: a message box shown while drawing runs Qt's events,
    // and a new image would pull the one being painted from under it.
    void beginDrawing() { ++drawings_; }
    void endDrawing();

    void clear();
    // Black on white in the window's font, top-left at (x, y).
    void writeText(int x, int y, const QString& text);
    int lineHeight() const;
    QSize clientSize() const;
    // Keeps the position; the client area becomes exactly this size.
    void resizeClient(QSize size);
    void setScrollRange(Orientation bar, int minimum, int maximum);
    void setScrollPos(Orientation bar, int position);
    QPoint mapToClient(QPoint screen) const;
    void setClientCursor(Qt::CursorShape shape);
    // Shown over the backing image, never drawn into it.
    void setOutline(std::optional<QRect> outline);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QtScrollBar* makeScrollBar(Qt::Orientation orientation);
    QtScrollBar* scrollBar(Orientation bar) const;
    QSize outerSizeFor(QSize client) const;
    void applySize(QSize size);
    void placeParts();
    void post(EventKind kind, QPoint cursor = {}, int scrollPos = 0);

    int number_;
    EventSink sink_;
    bool sizeable_;
    int border_;
    WindowClientArea* client_;
    QtScrollBar* vertical_ = nullptr;
    QtScrollBar* horizontal_ = nullptr;
    FrameFit* frameFit_;
    bool programResizing_ = true;  // the resizes while the window is built are the program's
    int drawings_ = 0;
    bool fitPending_ = false;  // resized while drawn into
};

}  // namespace orv
