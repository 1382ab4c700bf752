#include "platform/qt/qt_window_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text_window.h"

namespace orv {
namespace {

class WindowCanvas : public QtCanvas {
public:
    WindowCanvas(QtTextWindow& window, DeviceCaps caps) : QtCanvas(window.buffer(), caps), window_(window) {}
    ~WindowCanvas() override { window_.bufferChanged(); }

private:
    QtTextWindow& window_;
};

}  // namespace

DeviceCaps screenCaps(const QtTextWindow* window) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    const QSizeF millimetres = screen ? screen->physicalSize() : QSizeF(271, 203);
    const QSettings settings;
    const double widthMm = settings.value(QStringLiteral("screen/widthMm"), qRound(millimetres.width())).toDouble();
    const double heightMm = settings.value(QStringLiteral("screen/heightMm"), qRound(millimetres.height())).toDouble();
    return DeviceCaps{widthMm, heightMm, pixels.width(), pixels.height()};
}

std::unique_ptr<Canvas> makeWindowCanvas(QtTextWindow* window) {
    if (!window) return std::make_unique<QtCanvas>(std::make_unique<QImage>(1, 1, QImage::Format_RGB32));
    return std::make_unique<WindowCanvas>(*window, screenCaps(window));
}

}  // namespace orv
