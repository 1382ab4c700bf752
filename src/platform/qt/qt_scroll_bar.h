#pragma once

#include <QPoint>
#include <QScrollBar>
#include <functional>

#include "platform/event.h"

// A scroll bar that never moves itself. One press yields one report, at the
// release: the event kind of the last line, page or scroll-box action of that
// press. Holding an arrow therefore counts as one step, and the program sets
// the position itself afterwards. While the scroll box is dragged it follows
// the mouse; at the release it springs back to the position the program set.

namespace orv {

class QtScrollBar : public QScrollBar {
    Q_OBJECT
public:
    // kind: LineUp .. HorizontalThumb; position: where the scroll box was
    // released (thumb kinds); pressedAt: screen position of the press.
    using PressHandler = std::function<void(EventKind kind, int position, QPoint pressedAt)>;

    QtScrollBar(Qt::Orientation orientation, QWidget* parent, PressHandler onPress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void recordAction(int action);

    PressHandler onPress_;
    bool pressed_ = false;
    EventKind lastKind_ = EventKind::None;
    int releasedAt_ = 0;
    QPoint pressedAt_;
};

}  // namespace orv
