#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>
#include <functional>

// Notices when the window system destroys one of the program's windows
// behind its back (another program told the X server to): Qt would go on
// believing the window shown, and the program would run on without one.

namespace orv {

// A QObject too, so that no report comes after its end.
class LostWindowWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // onLost gets the native id of each destroyed window, after the event.
    explicit LostWindowWatch(std::function<void(WId)> onLost);
    ~LostWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> onLost_;
};

// Gives a top-level widget whose window was destroyed a new one, shown where
// the old one was, with the widget's contents as they were.
void giveNewWindow(QWidget& widget);

}  // namespace orv
