#pragma once

#include <QWidget>
#include <functional>

// A small picture of a label sheet's places, row by row: those before the
// first label grey (used), the first one marked. A click on a place
// chooses it.

namespace orv {

class QtSheetPicture : public QWidget {
public:
    QtSheetPicture(int columns, int places, QWidget* parent);

    // True when every place of such a sheet would be large enough in the
    // picture to be told apart and clicked.
    [[nodiscard]] static bool showsPlaces(int columns, int places);

    void setFirstLabel(int place);
    // Called with the place the user clicked.
    void setPlaceChosen(std::function<void(int place)> chosen) { chosen_ = std::move(chosen); }
    // Where a place stands in the picture, 1 at the top left.
    QRect placeRect(int place) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The sheet's outline in the widget.
    QRect sheetRect() const;

    int columns_;
    int rows_;
    int places_;
    int firstLabel_ = 1;
    std::function<void(int place)> chosen_;
};

}  // namespace orv
