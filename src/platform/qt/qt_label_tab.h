#pragma once

#include <QWidget>

#include "platform/printing.h"

class QCheckBox;
class QSpinBox;

// The print dialog's tab "Etiketten": where on a part-used label sheet
// printing begins, chosen in a picture of the sheet or by number, the next
// free place the program kept offered first.

namespace orv {

class QtSheetPicture;

class QtLabelTab : public QWidget {
public:
    // The sheet's places and next free place from the setup; with 1 place
    // there is nothing to choose. It opens as it was last confirmed, but
    // for the next free place of a part-used sheet, which is preselected.
    explicit QtLabelTab(const PrintDialogSetup& setup);

    // The place of the first label, 1 at the top left, counted row by row.
    int firstLabel() const;
    // The next free place was kept as the choice.
    bool nextFreeLabel() const;

private:
    void placeChosen(int place);

    const int nextFree_;
    QtSheetPicture* picture_ = nullptr;
    QCheckBox* nextFreeBox_;
    QSpinBox* firstLabel_;
};

}  // namespace orv
