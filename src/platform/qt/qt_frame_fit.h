#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Places a top-level window so that its outer rectangle, window frame
// included, is the one the program asked for. The window system reports the
// frame only once it has decorated the shown window, so the fit is made at
// once (as if there were no frame) and made again when a frame turns up (the
// window is exposed or moved); after a frame has been fitted the window is
// left alone. A window whose size the
// program has set since keeps that size and still gets its frame's place.

namespace orv {

class FrameFit : public QObject {
public:
    // resizeClient gives the window its client size, the way the window wants
    // it (fixed or resizable).
    FrameFit(QWidget& window, QRect outer, std::function<void(QSize)> resizeClient);
    // The program has given the window its size: only the place is fitted.
    void keepSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void stop();

    QWidget& window_;
    QRect outer_;
    std::function<void(QSize)> resizeClient_;
    QMargins fitted_;
    bool stopped_ = false;
    bool sizeKept_ = false;
};

}  // namespace orv
