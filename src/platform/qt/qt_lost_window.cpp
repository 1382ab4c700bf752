#include "platform/qt/qt_lost_window.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QTimer>

namespace orv {
namespace {

// The high bit marks an event another client sent.
constexpr unsigned EventCodeMask = 0x7f;

// Names the widget's own window teardown, which Qt keeps protected.
class WindowTeardown : public QWidget {
public:
    using QWidget::destroy;
};

}  // namespace

LostWindowWatch::LostWindowWatch(std::function<void(WId)> onLost) : onLost_(std::move(onLost)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindowWatch::~LostWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & EventCodeMask) != XCB_DESTROY_NOTIFY) return false;
    const WId window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    // Qt finishes with the event before the window is replaced.
    QTimer::singleShot(0, this, [this, window] { onLost_(window); });
    return false;
}

void giveNewWindow(QWidget& widget) {
    void (QWidget::*const teardown)(bool, bool) = &WindowTeardown::destroy;
    (widget.*teardown)(true, true);
    // Still marked shown: only a show after a hide makes the new window.
    widget.hide();
    widget.show();
}

}  // namespace orv
