#pragma once

#include <cstddef>

namespace orv {

// The field copies one page may hold: far more than any sheet of labels
// draws, few enough that a page stays small and quick to draw. Repeats
// made to hurt would otherwise put millions on one page.
constexpr int MostCopiesPerPage = 20000;
// What the copies may draw on one page, counted as the device is called:
// a copy of a barcode, a text file or an article expression draws many
// times. Beyond a sheet of labels with a symbol of 240 characters on each,
// or a page with ten text files of their largest size.
constexpr int MostDrawingsPerPage = 50000;
constexpr std::size_t MostTextBytesPerPage = 500000;

// Counts the field copies drawn on the open page and what they draw. What
// lies beyond the page's share is left out, and that is told once per
// print run. In the preview every drawing the user asks for may tell it
// again, unless the drawing before left something out too; redraws of an
// uncovered window are no new run.
class PageCopies {
public:
    void startRun();
    void startPreviewDrawing();
    void startPage();
    // Whether one more copy fits on the page; it is then counted.
    [[nodiscard]] bool take();
    // Whether one more drawing, with a text of so many bytes, fits.
    [[nodiscard]] bool takeDrawing(std::size_t textBytes);
    // Whether the page has left something out.
    [[nodiscard]] bool full() const { return full_; }
    // Whether what is left out is to be told now.
    [[nodiscard]] bool tellLeftOut();

private:
    void leaveOut();

    int copies_ = 0;
    int drawings_ = 0;
    std::size_t textBytes_ = 0;
    bool full_ = false;     // on the open page
    bool leftOut_ = false;  // since the run or the drawing asked for began
    bool told_ = false;
};

}  // namespace orv
