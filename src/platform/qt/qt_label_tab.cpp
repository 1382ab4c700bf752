#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_label_tab.h"
#include "text/translate.h"

#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

namespace orv {

QtLabelTab::QtLabelTab(int places) : firstLabel_(new QSpinBox(this)) {
    setWindowTitle(fromCp1252(orv::tr(u8"Etiketten")));
    setObjectName(QStringLiteral("labelTab"));
    firstLabel_->setObjectName(QStringLiteral("firstLabel"));
    firstLabel_->setRange(1, std::max(1, places));
    firstLabel_->setEnabled(places > 1);
    firstLabel_->setToolTip(fromCp1252(
        orv::tr(u8"1 = oben links, zeilenweise gezählt; die Plätze davor auf dem ersten Bogen bleiben leer.")));
    auto* layout = new QFormLayout(this);
    layout->addRow(fromCp1252(orv::tr(u8"Beginnen bei Etikett:")), firstLabel_);
}

int QtLabelTab::firstLabel() const { return firstLabel_->value(); }

}  // namespace orv
