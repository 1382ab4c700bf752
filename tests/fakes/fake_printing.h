#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fakes/recording_canvas.h"
#include "platform/printing.h"

// Printers that answer from the script and hand out recording canvases,
// all writing into one log ("printDialog", "defaultPrinter", "refused" and
// the message of a refused output file, and the canvas calls).

namespace orv::testing {

class FakePrinting : public Printing {
public:
    explicit FakePrinting(std::vector<std::string>& log) : log_(log) {}

    // HORZRES 2400 on 200 mm and VERTRES 3600 on 300 mm: 1.2 pixels per
    // tenth of a millimetre both ways.
    DeviceCaps caps{200, 300, 2400, 3600};
    // Its canvases give texts their extent (see RecordingCanvas).
    bool measuresTexts = false;
    bool confirm = true;
    PrintRequest answer;
    PrintOutput answerOutput;
    // What the last print dialog offered.
    PrintDialogSetup offered;
    bool hasDefaultPrinter = true;
    // The file the user chooses as output in the dialog or for the default
    // printer; a file the guard refuses is given up, as by cancelling then.
    std::optional<std::string> chosenFile;
    // The devices handed out cannot start a document, or lose it at the end.
    bool failDocumentStart = false;
    bool failWrite = false;
    std::optional<int> loseOutputAfterSheets;

    PrintDialogResult printDialog(const PrintDialogSetup& setup) override;
    std::unique_ptr<Canvas> defaultPrinter(const OutputGuard& guard) override;
    std::optional<DeviceCaps> defaultPrinterCaps() override;

private:
    std::unique_ptr<Canvas> device();
    bool refuses(const OutputGuard& guard);

    std::vector<std::string>& log_;
};

}  // namespace orv::testing
