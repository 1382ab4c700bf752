#pragma once

#include <QWidget>

class QSpinBox;

// The print dialog's tab "Etiketten": where on a part-used label sheet
// printing begins.

namespace orv {

class QtLabelTab : public QWidget {
public:
    // places: those of the sheet; with 1 there is nothing to choose.
    explicit QtLabelTab(int places);

    // The place of the first label, 1 at the top left, counted row by row.
    int firstLabel() const;

private:
    QSpinBox* firstLabel_;
};

}  // namespace orv
