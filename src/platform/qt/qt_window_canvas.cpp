/*
 * Builds a canvas that paints on a text window's own buffer, with the drawing bracketed by calls
 * to that window. Its capabilities pair the screen's pixels with millimetres, taken from the
 * settings file or else from Qt.
 */
#include "platform/qt/qt_window_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <optional>
#include <string>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text_window.h"
#include "platform/settings_file.h"

namespace orv {
namespace {

class WindowCanvas : public QtCanvas {
public:
    WindowCanvas(QtTextWindow& window, DeviceCaps caps) : QtCanvas(window.buffer(), caps), window_(window) {
        window_.beginDrawing();
    }
    ~WindowCanvas() override {
        window_.bufferChanged();
        window_.endDrawing();
    }

private:
    // The window must outlive the canvas, whose destructor still calls it.
    QtTextWindow& window_;
};

// A length of the screen the user set in the settings file.
std::optional<double> millimetresSet(const std::string& key) {
    const std::optional<std::string> value = settingOf("screen", key);
    if (!value) return std::nullopt;
    bool valid = false;
    // Parsed in the C locale: "344.5" is accepted, while "344,5" counts as unset, as do zero and
    // negative lengths.
    const double millimetres = QString::fromStdString(*value).trimmed().toDouble(&valid);
    if (!valid || millimetres <= 0) return std::nullopt;
    return millimetres;
}

}  // namespace

DeviceCaps screenCaps(const QtTextWindow* window) {
    // Stays null when Qt knows no screen; the fixed sizes below then stand in.
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    const QSizeF millimetres = screen ? screen->physicalSize() : QSizeF(271, 203);
    // Each setting overrides its own side only. A reported 344.6 becomes 345; a set length keeps
    // its fraction.
    const double widthMm = millimetresSet("widthMm").value_or(qRound(millimetres.width()));
    const double heightMm = millimetresSet("heightMm").value_or(qRound(millimetres.height()));
    return DeviceCaps{widthMm, heightMm, pixels.width(), pixels.height(), true};
}

std::unique_ptr<Canvas> makeWindowCanvas(QtTextWindow* window) {
    if (!window) return std::make_unique<QtCanvas>(std::make_unique<QImage>(1, 1, QImage::Format_RGB32));
    return std::make_unique<WindowCanvas>(*window, screenCaps(window));
}

}  // namespace orv
