#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/canvas.h"
#include "platform/printing.h"
#include "print/page_budget_canvas.h"
#include "print/print_services.h"
#include "print/print_state.h"
#include "print/render_context.h"
#include "records/record_blocks.h"
#include "records/record_store.h"

namespace orv {

enum class PrintOutcome {
    NotPrinted,  // cancelled, nothing to print, the form's conflict, or merge rows that broke off
    Printed,
    DeviceFailed,  // the document could not be started, or not written whole
};

// The print engine: print jobs on the printer, the calibration mark, plain
// printer jobs for printouts that draw themselves, and the drawing of one
// label for the preview. Its state lives as long as the program runs.
class PrintEngine {
public:
    PrintEngine(PrintServices services, FormModel& form, RecordStore& records, Ledger& ledger);

    void setListener(PrintListener listener) { listener_ = std::move(listener); }
    // What a file chosen as output in the print dialog or for the default
    // printer must not be.
    void setOutputGuard(OutputGuard guard) { outputGuard_ = std::move(guard); }

    // The "Drucken" buttons: the print dialog, then the chosen records as
    // labels, form pages or a list.
    PrintOutcome printForm();
    // A mail merge: the print dialog, then every record of every block as
    // one document, the labels going on across the blocks; as often as the
    // copies ask, collated. Progress gets the labels done so far. Blocks
    // that break off leave no document.
    PrintOutcome printMerge(RecordBlocks& blocks, const std::function<void(long long labels)>& progress);
    // "Eck 2cm": an L-shaped mark 20 mm right of and below the calibrated
    // paper corner.
    void printCalibrationCorner();

    // A job on the default printer with DeviceScale set from it, for
    // printouts that draw on the returned device themselves; null when
    // there is no printer or the document could not be started (the user
    // has been told). Each device given is followed by endPrinterOutput,
    // false when the document could not be handed over whole, which the
    // user has been told too.
    Canvas* beginPrinterOutput();
    [[nodiscard]] bool endPrinterOutput();

    // The preview: DeviceScale from its device, then the first label of
    // page 1 with the record at the data dialog's position, shifted by the
    // scroll offsets in device pixels.
    const DeviceScale& measure(const Canvas& canvas);
    void renderFirstLabel(Canvas& canvas, double scrollOffsetX, double scrollOffsetY);
    // The first sheet as a print of every visible record from the data
    // dialog's position on would fill it, from its first place, after
    // measure.
    void renderFirstSheet(Canvas& canvas);
    // Barcodes that cannot be made are reported once per print run and
    // slot, copies left out of a full page once per run; in the preview the
    // run starts when its window opens, and every drawing the user asks for
    // tells what changed (BarcodeReports, PageCopies).
    void startPreviewRun() {
        state_.barcodeReports.startRun();
        state_.pageCopies.startRun();
    }
    void startPreviewDrawing() {
        state_.barcodeReports.startPreviewDrawing();
        state_.pageCopies.startPreviewDrawing();
    }

    const PrintState& state() const { return state_; }

private:
    // A view shows the counters as the print will advance them, but showing
    // prints nothing: draw runs, then the records' and slots' texts and the
    // field values are put back where they stood.
    void keepingCounters(const std::function<void()>& draw);
    RenderContext context();
    // A preview drawing on the canvas begins: the page count's first page,
    // its print-once marks clear, no text file read yet.
    void beginPreviewOutput(PageBudgetCanvas& budgeted);
    // What the print dialog offers for the form, with the sheet's next
    // free place and what the user chose last.
    PrintDialogSetup dialogSetup(int pageCount, int nextFree) const;
    // The sheet's next free place after a print, kept for the next one;
    // the user is told when it cannot be.
    void keepNextFree(int place);
    // printForm and printMerge: with blocks, the records come from them.
    PrintOutcome printRecords(RecordBlocks* blocks, const std::function<void(long long labels)>& progress);
    // The document started on printer_, DeviceScale from it; false when the
    // device refused it, which the user has been told, printer_ dropped.
    [[nodiscard]] bool startDocument();
    // The document dropped unfinished: a file keeps what it held before.
    void abandonPrinterOutput();
    void alert(const std::string& text);
    void openStatusWindow();
    void closeStatusWindow();

    PrintServices services_;
    FormModel& form_;
    RecordStore& records_;
    Ledger& ledger_;
    PrintListener listener_;
    OutputGuard outputGuard_;
    PrintState state_;
    std::unique_ptr<Canvas> printer_;
    // The choices of the last confirmed print dialog of the run.
    std::optional<PrintRequest> lastRequest_;
    PrintOutput lastOutput_;
    // The form's sheet lastRequest_ chose its first label on (sheetOf).
    std::string lastSheet_;
    // printer_ as the engine draws on it.
    std::optional<PageBudgetCanvas> budgeted_;
};

}  // namespace orv
