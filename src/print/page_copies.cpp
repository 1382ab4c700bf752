/*
 * Keeps state of two lifetimes: startPage clears the counts and the full mark, while leftOut_ and
 * told_ last across the pages of a run.
 */
#include "print/page_copies.h"

namespace orv {

void PageCopies::startRun() {
    leftOut_ = false;
    told_ = false;
}

void PageCopies::startPreviewDrawing() {
    // Must read leftOut_ before the next line clears it.
    if (!leftOut_) told_ = false;
    leftOut_ = false;
}

void PageCopies::startPage() {
    copies_ = 0;
    drawings_ = 0;
    textBytes_ = 0;
    full_ = false;
}

bool PageCopies::take() {
    // After one refused drawing no further copy is taken, even if the copy count has room.
    if (full_ || copies_ == MostCopiesPerPage) {
        leaveOut();
        return false;
    }
    ++copies_;
    return true;
}

bool PageCopies::takeDrawing(std::size_t textBytes) {
    // textBytes_ stays within the limit, so the subtraction cannot wrap, whereas adding a huge
    // textBytes could.
    if (drawings_ == MostDrawingsPerPage || textBytes > MostTextBytesPerPage - textBytes_) {
        leaveOut();
        return false;
    }
    ++drawings_;
    textBytes_ += textBytes;
    return true;
}

void PageCopies::leaveOut() {
    full_ = true;
    leftOut_ = true;
}

bool PageCopies::tellLeftOut() {
    if (told_) return false;
    told_ = true;
    return true;
}

}  // namespace orv
