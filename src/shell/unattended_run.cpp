#include "shell/unattended_run.h"

#include <iostream>

#include "printouts/form_info.h"
#include "printouts/ledger_printout.h"
#include "platform/window_numbers.h"
#include "shell/program.h"
#include "shell/unattended_ui.h"
#include "text/codepage.h"

namespace orv {
namespace {

// The terminal gives UTF-8; the program's file names are Windows-1252.
std::optional<std::string> programPath(const std::string& terminalPath) {
    auto path = utf8ToCp1252(terminalPath);
    if (!path) std::cerr << "orvanti: Der Dateiname " << terminalPath << " enthält Zeichen, die das Programm nicht "
                            "speichern kann.\n";
    return path;
}

PrintRequest requestOf(const CommandLine& line) {
    PrintRequest request;
    request.copies = line.copies;
    request.firstLabel = line.firstLabel;
    if (line.range) {
        request.choice = PrintChoice::PageRange;
        request.from = line.range->first;
        request.to = line.range->second;
    } else if (line.selection) {
        request.choice = PrintChoice::Selection;
    }
    return request;
}

class UnattendedProgram {
public:
    UnattendedProgram(Services real, UnattendedUi& ui, Printing& printing)
        : program_(Services{ui, real.clock, real.files, real.fonts, printing, real.sound}), ui_(ui) {}

    Program& program() { return program_; }

    // Presses a button of a dialog, as the user would.
    void press(int dialog, int id) {
        program_.handleEvent({EventKind::Control, CommandMessage, WindowRef::dialog(dialog), id,
                              ControlUse::ButtonPressed, 0, 0, 0});
    }

    // Loads a file through its dialog's "Laden", the file dialog answered.
    bool load(const std::string& terminalPath, int dialog, int button) {
        if (terminalPath.empty()) return true;
        const auto path = programPath(terminalPath);
        if (!path) return false;
        if (!program_.services().files.exists(*path)) {
            std::cerr << "orvanti: Die Datei " << terminalPath << " existiert nicht.\n";
            return false;
        }
        ui_.queueFileChoice(*path);
        press(dialog, button);
        return true;
    }

    bool loadNamedFiles(const CommandLine& line) {
        // The form last, so that the form asked for wins over the one that
        // comes with the data file.
        return load(line.dataFile, DataDialogNumber, 306) && load(line.articleFile, ArticleDialogNumber, 301) &&
               load(line.formFile, FormDialogNumber, 301);
    }

private:
    Program program_;
    UnattendedUi& ui_;
};

int print(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.ui, std::cerr);
    const auto printing = createPdfPrinting(output, line.dpi, requestOf(line));
    UnattendedProgram run(real, ui, *printing);
    run.program().startUp();
    if (!run.loadNamedFiles(line)) return 1;
    if (line.selection) run.program().dataDialog().showPosition(*line.selection);
    switch (run.program().printEngine().printForm()) {
        case PrintOutcome::Printed: return 0;
        case PrintOutcome::NotPrinted:
            std::cerr << "orvanti: Es wurde nichts gedruckt.\n";
            return 1;
        case PrintOutcome::DeviceFailed:
            std::cerr << "orvanti: Die Datei " << line.output << " konnte nicht geschrieben werden.\n";
            return 1;
    }
    return 1;
}

int preview(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.ui, std::cerr);
    UnattendedProgram run(real, ui, real.printing);
    run.program().startUp();
    if (!run.loadNamedFiles(line)) return 1;
    if (line.record) run.program().dataDialog().showPosition(*line.record);
    Preview& shown = run.program().preview();
    shown.openPreview();
    if (line.scrollX != 0 || line.scrollY != 0) {
        shown.onPreviewScroll({EventKind::HorizontalThumb, 0, WindowRef::window(PreviewWindowNumber), 0,
                               ControlUse::None, 0, 0, line.scrollX});
        shown.onPreviewScroll({EventKind::VerticalThumb, 0, WindowRef::window(PreviewWindowNumber), 0,
                               ControlUse::None, 0, 0, line.scrollY});
        shown.redrawPreview();
    }
    if (!platform.saveWindowImage(PreviewWindowNumber, output)) {
        std::cerr << "orvanti: Die Datei " << line.output << " konnte nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}

// The form info or the ledger printout on the "default printer", which is
// the PDF file.
int listing(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.ui, std::cerr);
    const auto printing = createPdfPrinting(output, line.dpi, PrintRequest{});
    UnattendedProgram run(real, ui, *printing);
    Program& program = run.program();
    program.startUp();
    if (!run.loadNamedFiles(line)) return 1;
    if (line.mode == RunMode::Journal) ui.queueAnswer(2);  // "Journal" instead of "Übersicht"
    const Services services = program.services();
    const bool printed = line.mode == RunMode::FormInfo
                             ? printFormInfo(program.printEngine(), program.form)
                             : printLedger(services.ui, services.files, program.printEngine(), program.ledger);
    if (!printed || !real.files.exists(output)) {
        std::cerr << "orvanti: Die Datei " << line.output << " konnte nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runUnattended(const CommandLine& line, Platform& platform) {
    const auto output = programPath(line.output);
    if (!output) return 2;
    switch (line.mode) {
        case RunMode::Print: return print(line, platform, *output);
        case RunMode::Preview: return preview(line, platform, *output);
        case RunMode::FormInfo:
        case RunMode::Ledger:
        case RunMode::Journal: return listing(line, platform, *output);
        case RunMode::Interactive: break;
    }
    return 2;
}

}  // namespace orv
