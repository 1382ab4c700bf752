/*
 * Both ways to a printer, the dialog and the default, log the call first, let refuses() put the
 * chosen file to the guard, and end in device(), whose canvas copies the scripted failures and
 * writes into the shared log.
 */
#include "fakes/fake_printing.h"

namespace orv::testing {

PrintDialogResult FakePrinting::printDialog(const PrintDialogSetup& setup) {
    log_.push_back("printDialog");
    offered = setup;
    if (refuses(setup.guard)) return {};
    PrintDialogResult result;
    result.confirmed = confirm;
    result.request = answer;
    result.output = answerOutput;
    if (confirm) result.device = device();
    return result;
}

std::unique_ptr<Canvas> FakePrinting::defaultPrinter(const OutputGuard& guard) {
    log_.push_back("defaultPrinter");
    // Without a default printer the guard is not asked, so no refusal is logged.
    if (!hasDefaultPrinter || refuses(guard)) return nullptr;
    return device();
}

bool FakePrinting::refuses(const OutputGuard& guard) {
    // With no file chosen or an empty guard, nothing can be refused.
    if (!chosenFile || !guard) return false;
    const auto refusal = guard(*chosenFile);
    if (refusal) log_.push_back("refused " + *refusal);
    return refusal.has_value();
}

std::unique_ptr<Canvas> FakePrinting::device() {
    auto canvas = std::make_unique<RecordingCanvas>(caps, log_);
    canvas->failsStart = failDocumentStart;
    canvas->failsWrite = failWrite;
    canvas->measuresTexts = measuresTexts;
    canvas->losesOutputAfterSheets = loseOutputAfterSheets;
    return canvas;
}

std::optional<DeviceCaps> FakePrinting::defaultPrinterCaps() {
    if (!hasDefaultPrinter) return std::nullopt;
    return caps;
}

}  // namespace orv::testing
