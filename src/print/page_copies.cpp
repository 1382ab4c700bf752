#include "print/page_copies.h"

namespace orv {

void PageCopies::startRun() {
    leftOut_ = false;
    told_ = false;
}

void PageCopies::startPreviewDrawing() {
    if (!leftOut_) told_ = false;
    leftOut_ = false;
}

bool PageCopies::take() {
    if (drawn_ == MostCopiesPerPage) {
        leftOut_ = true;
        return false;
    }
    ++drawn_;
    return true;
}

bool PageCopies::tellLeftOut() {
    if (told_) return false;
    told_ = true;
    return true;
}

}  // namespace orv
