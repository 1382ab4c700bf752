#include "platform/qt/qt_frame_fit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace orv {

FrameFit::FrameFit(QWidget& window, QRect outer, std::function<void(QSize)> resizeClient)
    : QObject(&window), window_(window), outer_(outer), resizeClient_(std::move(resizeClient)) {
    window_.move(outer_.topLeft());  // a window's position is that of its frame
    resizeClient_(outer_.size());
    window_.installEventFilter(this);
}

void FrameFit::keepSize() { sizeKept_ = true; }

void FrameFit::stop() {
    if (stopped_) return;
    stopped_ = true;
    window_.removeEventFilter(this);
    if (QWindow* handle = window_.windowHandle()) handle->removeEventFilter(this);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        // A window manager frames the window before it maps it, and keeps the
        // client where it stood: the frame shows first when it is exposed.
        if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
        apply();
    } else if ((watched == &window_ && event->type() == QEvent::Move) ||
               (watched == window_.windowHandle() && event->type() == QEvent::Expose)) {
        apply();
    }
    return false;
}

void FrameFit::apply() {
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (margins == fitted_) return;
    fitted_ = margins;
    if (!sizeKept_) resizeClient_(outer_.size().shrunkBy(margins));
    window_.move(outer_.topLeft());
    if (!margins.isNull()) stop();
}

}  // namespace orv
