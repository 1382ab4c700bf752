#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Places a top-level window so that its outer rectangle, window frame
// included, is the one the program asked for. The window system reports the
// frame only once it has decorated the shown window, so the fit is made at
// once (as if there were no frame) and made again when a frame turns up; after
// a frame has been fitted, or after stop(), the window is left alone.

namespace orv {

class FrameFit : public QObject {
public:
    // resizeClient gives the window its client size, the way the window wants
    // it (fixed or resizable).
    FrameFit(QWidget& window, QRect outer, std::function<void(QSize)> resizeClient);
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget& window_;
    QRect outer_;
    std::function<void(QSize)> resizeClient_;
    QMargins fitted_;
    bool stopped_ = false;
};

}  // namespace orv
