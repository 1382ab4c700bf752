#include "print/barcode_reports.h"

namespace orv {

void BarcodeReports::startRun() {
    shown_.fill(false);
    told_.fill({});
    printedAsText_ = 0;
}

void BarcodeReports::startPreviewDrawing() {
    // A slot that drew well since is told anew when it fails again.
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        if (!shown_[slot]) told_[slot].clear();
    }
    shown_.fill(false);
}

bool BarcodeReports::tell(int slot, const std::string& message) {
    if (shown_[slot]) return false;
    shown_[slot] = true;
    if (told_[slot] == message) return false;
    told_[slot] = message;
    return true;
}

}  // namespace orv
