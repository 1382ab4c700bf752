/*
 * Lets the user choose the place of the first label through a spin box, a check box and, where the
 * sheet allows, a picture. The spin box holds the choice: the other two write into it, and its
 * change signal brings them back in line. The constructor sets the starting state before it
 * connects these signals.
 */
#include "platform/qt/qt_label_tab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_sheet_picture.h"
#include "text/translate.h"

namespace orv {
namespace {

// A sheet of more places is not pictured: they would be too small to click.
constexpr int MostPicturedPlaces = 400;

}  // namespace

// The next free place is held within the sheet: 31 of 30 places becomes 30. It must be initialised
// before the check box, whose caption shows it.
QtLabelTab::QtLabelTab(const PrintDialogSetup& setup)
    : nextFree_(std::clamp(setup.nextFreeLabel, 1, std::max(1, setup.labelPlaces))),
      nextFreeBox_(new QCheckBox(fromCp1252(orv::tr(u8"Nächstes freies Etikett: %1")).arg(nextFree_), this)),
      firstLabel_(new QSpinBox(this)) {
    setWindowTitle(fromCp1252(orv::tr(u8"Etiketten")));
    setObjectName(QStringLiteral("labelTab"));
    const int places = std::max(1, setup.labelPlaces);
    const bool choosable = places > 1;
    auto* layout = new QFormLayout(this);
    // Otherwise picture_ stays null, which is why each later use tests it.
    if (choosable && places <= MostPicturedPlaces && QtSheetPicture::showsPlaces(setup.labelColumns, places)) {
        picture_ = new QtSheetPicture(setup.labelColumns, places, this);
        picture_->setPlaceChosen([this](int place) { placeChosen(place); });
        layout->addRow(picture_);
    }
    nextFreeBox_->setObjectName(QStringLiteral("nextFreeLabel"));
    nextFreeBox_->setToolTip(
        fromCp1252(orv::tr(u8"Der Platz nach dem letzten Etikett des vorigen Drucks dieses Formulars; "
                           u8"1, wenn er einen ganzen Bogen füllte.")));
    nextFreeBox_->setEnabled(choosable);
    layout->addRow(nextFreeBox_);
    firstLabel_->setObjectName(QStringLiteral("firstLabel"));
    firstLabel_->setRange(1, places);
    firstLabel_->setEnabled(choosable);
    firstLabel_->setToolTip(
        fromCp1252(orv::tr(u8"1 = oben links, zeilenweise gezählt; "
                           u8"die Plätze davor auf dem ersten Bogen bleiben leer.")));
    layout->addRow(fromCp1252(orv::tr(u8"Beginnen bei Etikett:")), firstLabel_);

    // A part-used sheet is offered first; else the tab is as it was left.
    const bool offerNextFree = nextFree_ > 1 || !setup.lastRequest || setup.lastRequest->nextFreeLabel;
    // When offerNextFree is false, lastRequest is set and can be read. The spin box limits the
    // value to its range, so place 12 from an earlier sheet becomes 8 on a sheet of 8.
    firstLabel_->setValue(offerNextFree ? nextFree_ : setup.lastRequest->firstLabel);
    nextFreeBox_->setChecked(offerNextFree);
    if (picture_) picture_->setFirstLabel(firstLabel_->value());
    QObject::connect(nextFreeBox_, &QCheckBox::toggled, this, [this](bool checked) {
        // Unticking keeps the current place.
        if (checked) firstLabel_->setValue(nextFree_);
    });
    QObject::connect(firstLabel_, &QSpinBox::valueChanged, this, [this](int place) {
        // With next free place 5, choosing 7 clears the tick; returning to 5 by hand does not set
        // it again.
        if (place != nextFree_) nextFreeBox_->setChecked(false);
        if (picture_) picture_->setFirstLabel(place);
    });
}

// Going through the spin box lets its change handler update the check box and the picture.
void QtLabelTab::placeChosen(int place) { firstLabel_->setValue(place); }

int QtLabelTab::firstLabel() const { return firstLabel_->value(); }

bool QtLabelTab::nextFreeLabel() const { return nextFreeBox_->isChecked(); }

}  // namespace orv
