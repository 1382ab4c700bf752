#include "platform/qt/qt_label_tab.h"

#include <QFormLayout>
#include <QSpinBox>

namespace orv {

namespace {

// More places than any label sheet has; the print run ends a larger number
// at the sheet's last place.
constexpr int MostPlaces = 999;

}  // namespace

QtLabelTab::QtLabelTab() : firstLabel_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Etiketten"));
    setObjectName(QStringLiteral("labelTab"));
    firstLabel_->setObjectName(QStringLiteral("firstLabel"));
    firstLabel_->setRange(1, MostPlaces);
    firstLabel_->setToolTip(QStringLiteral("1 = oben links, zeilenweise gezählt; "
                                           "die Plätze davor auf dem ersten Bogen bleiben leer."));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Beginnen bei Etikett:"), firstLabel_);
}

int QtLabelTab::firstLabel() const { return firstLabel_->value(); }

}  // namespace orv
