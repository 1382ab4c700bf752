#pragma once

#include <string>

#include "form/form_model.h"
#include "text/table.h"

namespace orv {

// Barcodes that cannot be made are told once per print run and slot. In the
// preview every drawing the user asks for is a run of its own, but a slot
// is not told again what it was told at the drawing before; redraws of an
// uncovered window are no run.
class BarcodeReports {
public:
    void startRun();
    void startPreviewDrawing();
    // Whether the message is to be shown: not when the slot was told
    // anything in this run, nor what it was told at the drawing before.
    [[nodiscard]] bool tell(int slot, const std::string& message);
    // Each code drawn as its text instead, counted over the run.
    void countPrintedAsText() { ++printedAsText_; }
    long long printedAsText() const { return printedAsText_; }

private:
    Table<bool, FieldSlotCount> shown_;        // in this run
    Table<std::string, FieldSlotCount> told_;  // the message last shown
    long long printedAsText_ = 0;
};

}  // namespace orv
