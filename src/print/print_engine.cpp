/*
 * Runs print jobs and draws the preview over one shared state_. A job takes a device into
 * printer_, startDocument points state_.output at a wrapper around it and sets the scale, PrintRun
 * or the caller draws, and endPrinterOutput or abandonPrinterOutput lets the device go again. The
 * preview instead borrows the caller's canvas for one call, with the scale that measure set
 * beforehand, and puts the counters back afterwards.
 */
#include "print/print_engine.h"

#include <algorithm>

#include "form/field_type.h"
#include "platform/window_numbers.h"
#include "print/media.h"
#include "print/page_layout.h"
#include "print/part_used_sheet.h"
#include "print/print_run.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {

namespace {

constexpr const char* DocumentName = "K&M";
// The corner of the calibration mark and the end of its arms, in tenths of
// a millimetre from the calibrated paper corner.
constexpr double CalibrationCorner = 200;
constexpr double CalibrationArmEnd = 400;

// A position beyond every page is what is wrong then, not the grid.
std::string gridConflictMessage(const FormModel& form) {
    if (const auto beyond = slotBeyondPages(form)) {
        return tr(u8"Feld ") + std::to_string(beyond->slot) + tr(u8" liegt mit der Position ") +
               form.text(beyond->slot, beyond->coordinate) + tr(u8"|außerhalb aller Seiten eines Formulars!");
    }
    return tr(u8"Angbabenkonflikt! Ein Etikettendruck kann|nicht über mehrere Seiten erfolgen!");
}

}  // namespace

PrintEngine::PrintEngine(PrintServices services, FormModel& form, RecordStore& records, Ledger& ledger)
    : services_(services), form_(form), records_(records), ledger_(ledger) {}

// Holds references only, so a context made before startDocument still sees the output and scale
// set there; it must not outlive the engine.
RenderContext PrintEngine::context() { return RenderContext{services_, form_, records_, ledger_, state_, listener_}; }

void PrintEngine::openStatusWindow() {
    WindowDef def;
    def.width = 640;
    def.height = 100;
    def.style = WindowThinBorder;
    services_.windows.openWindow(PrintStatusWindowNumber, def);
    services_.windows.writeText(PrintStatusWindowNumber, 100, 50,
                                tr(u8"Die Daten werden zum Druckermanager geleitet - bitte warten Sie!"));
}

void PrintEngine::closeStatusWindow() {
    if (services_.windows.windowOpen(PrintStatusWindowNumber)) services_.windows.closeWindow(PrintStatusWindowNumber);
}

PrintOutcome PrintEngine::printForm() { return printRecords(nullptr, {}); }

PrintOutcome PrintEngine::printMerge(RecordBlocks& blocks, const std::function<void(long long labels)>& progress) {
    return printRecords(&blocks, progress);
}

PrintOutcome PrintEngine::printRecords(RecordBlocks* blocks, const std::function<void(long long labels)>& progress) {
    openStatusWindow();
    const int pageCount = pageCountOf(form_);
    const int nextFree = nextFreeLabel(services_.files, form_);
    PrintDialogResult dialog = services_.printing.printDialog(dialogSetup(pageCount, nextFree));
    if (dialog.confirmed) {
        // Kept as soon as the dialog is confirmed, so the next dialog offers these choices even
        // when the job is refused below.
        lastRequest_ = dialog.request;
        lastOutput_ = dialog.output;
        lastSheet_ = sheetOf(form_);
    }
    PositionRange range;
    if (!blocks) {
        range = positionRange(dialog.request, records_.visibleCount, records_.currentPosition);
    } else if (dialog.confirmed && blocks->loadNextBlock(records_)) {
        range = PositionRange{1, records_.visibleCount};
    }
    const int copies = std::max(1, dialog.request.copies);
    RenderContext context = this->context();
    const bool conflict = gridConflictsWithPages(form_, pageCount);
    if (conflict) {
        context.alert(gridConflictMessage(form_), tr(u8"Angaben ändern!"));
    }
    // Said before the document starts, so that no empty sheet is made and
    // the run is not taken for printed.
    const bool noLineSpacing = dialog.confirmed && listLacksSpacing(form_);
    if (noLineSpacing) {
        context.alert(tr(u8"Bei der Listsenausgabe müssen Sie den|Parameter Zeilenabstand angeben!"), tr(u8" Ok "));
    }
    // No document exists up to here. A refusal leaves printer_ alone, and the chosen device goes
    // away with the local dialog.
    if (!dialog.confirmed || !dialog.device || range.last < range.first || range.first <= 0 || conflict ||
        noLineSpacing) {
        closeStatusWindow();
        return PrintOutcome::NotPrinted;
    }
    const std::string& wave = form_.text(FieldSlot::WaveSound, FieldText::Param1);
    if (!wave.empty()) playWave(context, wave);

    printer_ = std::move(dialog.device);
    state_.textFiles.clear();
    state_.barcodeReports.startRun();
    state_.textOverflows.startRun();
    state_.pageCopies.startRun();
    if (!startDocument()) return PrintOutcome::DeviceFailed;
    // Made only after startDocument, since the constructor computes the label grid and the places
    // per sheet from state_.scale.
    PrintRun run(context, pageCount, dialog.request.nextFreeLabel ? nextFree : dialog.request.firstLabel, progress);
    if (!blocks) {
        run.printRange(range, copies);
    } else {
        // Collating goes through all blocks once per copy, so printRange gets a copy count of 1.
        // The first copy uses the block loaded before the checks; later ones rewind and load it
        // anew.
        for (int copy = 1; copy <= copies && !run.stopped(); ++copy) {
            if (copy > 1) {
                blocks->rewind();
                if (!blocks->loadNextBlock(records_)) break;
            }
            state_.positionsBefore = 0;
            do {
                run.printRange(PositionRange{1, records_.visibleCount}, 1);
                // Added before the loop condition loads the next block over this one. With blocks
                // of 500 and 300 rows the second is drawn with 500 here, so its first row has
                // running number 501.
                state_.positionsBefore += records_.visibleCount;
            } while (!run.stopped() && blocks->loadNextBlock(records_));
            if (blocks->broken()) break;
        }
        // Back to 0, or the running numbers of a later ordinary print or preview would go on from
        // the merge's rows.
        state_.positionsBefore = 0;
        // A false from loadNextBlock ends the loops at the last block and at a break alike;
        // broken() tells the two apart.
        if (blocks->broken()) {
            abandonPrinterOutput();
            return PrintOutcome::NotPrinted;
        }
    }
    const bool printed = endPrinterOutput();
    // Printed all the same, as asked; the user learns what to mend.
    if (const std::string overflows = state_.textOverflows.message(); !overflows.empty()) alert(overflows);
    if (!printed) return PrintOutcome::DeviceFailed;
    // The places up to the last label are used now: the next print on this
    // sheet begins after them, not where this one began.
    lastRequest_->firstLabel = run.nextFreePlace();
    // On a sheet of 24 places, 10 labels from place 5 fill places 5 to 14 and 15 is kept; 20
    // labels fill it to the end and 1 is kept. A failure to save only raises a message, and the
    // outcome stays Printed.
    keepNextFree(run.nextFreePlace());
    return PrintOutcome::Printed;
}

PrintDialogSetup PrintEngine::dialogSetup(int pageCount, int nextFree) const {
    PrintDialogSetup setup{records_.visibleCount, firstLabelPlaces(form_, pageCount), outputGuard_};
    if (setup.labelPlaces > 1) {
        // No device is chosen yet, so the columns come from a default DeviceScale. The minimum is
        // taken in long long before the cast: 6 columns with only 4 places are offered as 4.
        setup.labelColumns =
            static_cast<int>(std::min<long long>(columnsOf(labelGridOf(form_, DeviceScale{})), setup.labelPlaces));
    }
    setup.nextFreeLabel = nextFree;
    setup.lastRequest = lastRequest_;
    // A place chosen on the sheet of another form or grid means nothing here.
    if (setup.lastRequest && lastSheet_ != sheetOf(form_)) setup.lastRequest->firstLabel = 1;
    setup.lastOutput = lastOutput_;
    return setup;
}

void PrintEngine::keepNextFree(int place) {
    if (const auto failure = keepNextFreeLabel(services_.files, form_, place)) {
        alert(tr(u8"Das nächste freie Etikett des Bogens konnte nicht gespeichert werden:|") + *failure);
    }
}

bool PrintEngine::startDocument() {
    if (!printer_->startDocument(DocumentName)) {
        printer_.reset();
        closeStatusWindow();
        alert(
            tr(u8"Das Dokument kann auf diesem Drucker oder in dieser Datei nicht begonnen werden.|Es wird nichts "
               u8"gedruckt."));
        return false;
    }
    // The run draws through budgeted_, while the document itself is begun and ended on printer_.
    // state_.output points into this optional, so it is set to null wherever budgeted_ is reset.
    budgeted_.emplace(*printer_, state_.pageCopies);
    state_.output = &*budgeted_;
    state_.scale = deviceScaleOf(printer_->caps(), form_);
    return true;
}

void PrintEngine::alert(const std::string& text) {
    RenderContext context = this->context();
    context.alert(text, tr(u8" Ok "));
}

Canvas* PrintEngine::beginPrinterOutput() {
    openStatusWindow();
    printer_ = services_.printing.defaultPrinter(outputGuard_);
    if (!printer_) {
        closeStatusWindow();
        return nullptr;
    }
    if (!startDocument()) return nullptr;
    // The engine keeps ownership, so the pointer is good only until endPrinterOutput. It is the
    // printer itself, so the caller's drawing does not pass through budgeted_.
    return printer_.get();
}

bool PrintEngine::endPrinterOutput() {
    std::optional<std::string> failure;
    if (printer_) {
        printer_->selectDefaultFont();
        printer_->endPage();
        // The failure text is taken before the device is dropped, and told only after the status
        // window has closed.
        failure = printer_->endDocument();
        printer_.reset();
    }
    state_.output = nullptr;
    budgeted_.reset();
    closeStatusWindow();
    if (failure) alert(tr(u8"Das Dokument konnte nicht vollständig ausgegeben werden:|") + *failure);
    return !failure;
}

void PrintEngine::abandonPrinterOutput() {
    state_.output = nullptr;
    budgeted_.reset();
    printer_.reset();
    closeStatusWindow();
}

void PrintEngine::printCalibrationCorner() {
    Canvas* printer = beginPrinterOutput();
    if (!printer) return;
    const double calibrationX = parseNumber(form_.setting(FormSetting::CalibrationX));
    const double calibrationY = parseNumber(form_.setting(FormSetting::CalibrationY));
    const DeviceScale& scale = state_.scale;
    // The calibration is added in tenths before scaling and truncating. With a calibration of 5
    // and 2 pixels per tenth the corner lies at (5 + 200) * 2 = 410 and the arm ends at (5 + 400)
    // * 2 = 810.
    const int cornerX = truncateToInt((calibrationX + CalibrationCorner) * scale.pixelsPerTenthX);
    const int cornerY = truncateToInt((calibrationY + CalibrationCorner) * scale.pixelsPerTenthY);
    printer->drawLine(cornerX, cornerY, truncateToInt((calibrationX + CalibrationArmEnd) * scale.pixelsPerTenthX),
                      cornerY);
    printer->drawLine(cornerX, cornerY, cornerX,
                      truncateToInt((calibrationY + CalibrationArmEnd) * scale.pixelsPerTenthY));
    // A failure has been told; there is nothing to give back.
    static_cast<void>(endPrinterOutput());
}

const DeviceScale& PrintEngine::measure(const Canvas& canvas) {
    // A print job overwrites this same scale from its printer, so after a job the preview must
    // measure again before it draws.
    state_.scale = deviceScaleOf(canvas.caps(), form_);
    return state_.scale;
}

void PrintEngine::beginPreviewOutput(PageBudgetCanvas& budgeted) {
    state_.output = &budgeted;
    state_.page = 1;
    state_.printPosition = records_.currentPosition;
    state_.pitchX = 0;
    state_.pitchY = 0;
    state_.printedOnce.fill(false);
    state_.pageCopies.startPage();
    state_.textFiles.clear();
    // Texts that run past their label are framed in the preview.
    state_.framesOverflows = true;
}

void PrintEngine::renderFirstLabel(Canvas& canvas, double scrollOffsetX, double scrollOffsetY) {
    PageBudgetCanvas budgeted(canvas, state_.pageCopies);
    beginPreviewOutput(budgeted);
    state_.scrollOffsetX = scrollOffsetX;
    state_.scrollOffsetY = scrollOffsetY;
    RenderContext context = this->context();
    keepingCounters([&] { drawLabel(context, slotsOfPage(form_, 1), 1, 1); });
    state_.framesOverflows = false;
    // Printing is never shifted.
    state_.scrollOffsetX = 0;
    state_.scrollOffsetY = 0;
    state_.output = nullptr;
}

void PrintEngine::renderFirstSheet(Canvas& canvas) {
    PageBudgetCanvas budgeted(canvas, state_.pageCopies);
    beginPreviewOutput(budgeted);
    const int first = std::max(1, records_.currentPosition);
    if (records_.visibleCount >= first) {
        RenderContext context = this->context();
        const int pageCount = pageCountOf(form_);
        // With 24 places and position 10 of 100 the range ends at min(100, 10 + 24 - 1) = 33. The
        // result is at most visibleCount, so the cast to int below loses nothing.
        const long long places = sheetPlacesOf(form_, state_.scale, labelGridOf(form_, state_.scale), pageCount);
        // The records beyond the first sheet's places would begin the next one.
        const long long last = std::min<long long>(records_.visibleCount, first + places - 1);
        PrintRun run(context, pageCount);
        keepingCounters([&] { run.printRange(PositionRange{first, static_cast<int>(last)}, 1); });
    }
    state_.framesOverflows = false;
    state_.output = nullptr;
}

void PrintEngine::keepingCounters(const std::function<void()>& draw) {
    // Copies taken before drawing, because advanced counters are written straight into the records
    // and the form.
    const auto records = records_.records;
    const auto fields = form_.fields;
    const FieldValues values = state_.fieldValue;
    draw();
    // Compared before the restore, after which both would be equal. The listeners are called after
    // it, so a dialog that reads its field again finds the old text.
    const bool recordsMoved = records_.records != records;
    const bool fieldsMoved = form_.fields != fields;
    records_.records = records;
    form_.fields = fields;
    state_.fieldValue = values;
    // The dialogs showed the advanced counters while the view was drawn.
    for (int f = FieldSlot::FirstDataText; recordsMoved && listener_.recordFieldWritten && f <= FieldSlot::LastDataText;
         ++f) {
        listener_.recordFieldWritten(f);
    }
    for (int slot = FieldSlot::FirstFixedText;
         fieldsMoved && listener_.formTextWritten && slot <= FieldSlot::LastFixedText; ++slot) {
        listener_.formTextWritten(slot);
    }
}

}  // namespace orv
