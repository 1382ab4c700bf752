#include "platform/qt/qt_scroll_bar.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace orv {
namespace {

EventKind kindOf(Qt::Orientation orientation, int action) {
    const bool vertical = orientation == Qt::Vertical;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: return vertical ? EventKind::LineUp : EventKind::LineLeft;
        case QAbstractSlider::SliderSingleStepAdd: return vertical ? EventKind::LineDown : EventKind::LineRight;
        case QAbstractSlider::SliderPageStepSub: return vertical ? EventKind::PageUp : EventKind::PageLeft;
        case QAbstractSlider::SliderPageStepAdd: return vertical ? EventKind::PageDown : EventKind::PageRight;
        case QAbstractSlider::SliderMove: return vertical ? EventKind::VerticalThumb : EventKind::HorizontalThumb;
        default: return EventKind::None;
    }
}

// The action a press on a part of the bar starts.
int actionOf(QStyle::SubControl part) {
    switch (part) {
        case QStyle::SC_ScrollBarSubLine: return QAbstractSlider::SliderSingleStepSub;
        case QStyle::SC_ScrollBarAddLine: return QAbstractSlider::SliderSingleStepAdd;
        case QStyle::SC_ScrollBarSubPage: return QAbstractSlider::SliderPageStepSub;
        case QStyle::SC_ScrollBarAddPage: return QAbstractSlider::SliderPageStepAdd;
        case QStyle::SC_ScrollBarSlider: return QAbstractSlider::SliderMove;
        default: return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

QtScrollBar::QtScrollBar(Qt::Orientation orientation, QWidget* parent, PressHandler onPress)
    : QScrollBar(orientation, parent), onPress_(std::move(onPress)) {
    // Without tracking a drag moves only the drawn scroll box; the move is
    // reported as one action when the box is released.
    setTracking(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { recordAction(action); });
}

void QtScrollBar::recordAction(int action) {
    const EventKind kind = kindOf(orientation(), action);
    if (pressed_ && kind != EventKind::None) {
        lastKind_ = kind;
        releasedAt_ = sliderPosition();
    }
    // The action has moved only the slider position so far; taking it back
    // here keeps the value, and the bar, where the program put it.
    setSliderPosition(value());
}

void QtScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    lastKind_ = EventKind::None;
    pressedAt_ = event->globalPosition().toPoint();
    if (minimum() == maximum()) {
        // A bar without range takes no press itself; the press still counts,
        // by the part it hit, so that the rows of a single record are stored.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QStyle::SubControl part =
            style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->position().toPoint(), this);
        lastKind_ = kindOf(orientation(), actionOf(part));
        releasedAt_ = value();
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void QtScrollBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click comes only as this event: it is a
    // press like any other, so two quick presses move the bar twice.
    mousePressEvent(event);
}

void QtScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);  // a dragged scroll box triggers its action here
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (lastKind_ != EventKind::None) onPress_(lastKind_, releasedAt_, pressedAt_);
}

void QtScrollBar::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace orv
