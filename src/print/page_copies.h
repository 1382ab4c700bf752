#pragma once

namespace orv {

// The field copies one page may hold: far more than any sheet of labels
// draws, few enough that a page stays small and quick to draw. Repeats
// made to hurt would otherwise put millions on one page.
constexpr int MostCopiesPerPage = 20000;

// Counts the field copies drawn on the open page. The copies beyond the
// page's share are left out, and that is told once per print run. In the
// preview every drawing the user asks for may tell it again, unless the
// drawing before left copies out too; redraws of an uncovered window are
// no new run.
class PageCopies {
public:
    void startRun();
    void startPreviewDrawing();
    void startPage() { drawn_ = 0; }
    // Whether one more copy fits on the page; it is then counted.
    [[nodiscard]] bool take();
    // Whether the copies left out are to be told now.
    [[nodiscard]] bool tellLeftOut();

private:
    int drawn_ = 0;
    bool leftOut_ = false;  // since the run or the drawing asked for began
    bool told_ = false;
};

}  // namespace orv
