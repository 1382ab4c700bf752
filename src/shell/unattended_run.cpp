#include "shell/unattended_run.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "form/form_sheet.h"
#include "platform/window_numbers.h"
#include "print/page_layout.h"
#include "printouts/form_info.h"
#include "printouts/ledger_printout.h"
#include "records/csv_blocks.h"
#include "records/database_blocks.h"
#include "records/database_url.h"
#include "shell/mail_merge.h"
#include "shell/program.h"
#include "shell/run_inputs.h"
#include "shell/unattended_ui.h"
#include "text/codepage.h"
#include "text/terminal_text.h"
#include "text/translate.h"

namespace orv {
namespace {

// A message of the run itself on standard error.
void report(const std::string& utf8) { std::cerr << "orvanti: " << forTerminal(utf8) << "\n"; }
void warn(const std::string& utf8) { report(trUtf8(u8"Warnung: ") + utf8); }

// The terminal gives UTF-8; the program's file names are Windows-1252.
std::optional<std::string> programPath(const std::string& terminalPath) {
    auto path = utf8ToCp1252(terminalPath);
    if (!path)
        report(trUtf8(u8"Der Dateiname ") + terminalPath +
               trUtf8(u8" enthält Zeichen, die das Programm nicht speichern kann."));
    return path;
}

// The file the line names for a kind; empty when none.
const std::string& namedFileOf(const CommandLine& line, Program::FileKind kind) {
    switch (kind) {
        case Program::FileKind::Form: return line.formFile;
        case Program::FileKind::Data: return line.dataFile;
        case Program::FileKind::Articles: break;
    }
    return line.articleFile;
}

PrintRequest requestOf(const CommandLine& line) {
    PrintRequest request;
    request.copies = line.copies;
    request.firstLabel = line.firstLabel;
    request.nextFreeLabel = line.nextFreeLabel;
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
        : program_(Services{ui, ui, ui, real.pointer, real.events, real.clock, real.files, real.fonts, printing,
                            real.sound}) {}

    Program& program() { return program_; }

    // Loads a named file through its loader; false when it was not loaded,
    // and the run ends.
    bool load(const std::string& terminalPath, Program::FileKind kind) {
        if (terminalPath.empty()) return true;
        const auto path = programPath(terminalPath);
        if (!path) return false;
        const FileSystem& files = program_.services().files;
        if (files.isDirectory(*path)) {
            report(trUtf8(u8"Die Eingabe ") + terminalPath + trUtf8(u8" ist ein Ordner, keine Datei."));
            return false;
        }
        if (!files.exists(*path)) {
            std::error_code error;
            const bool link = std::filesystem::is_symlink(std::filesystem::symlink_status(terminalPath, error));
            report(trUtf8(u8"Die Datei ") + terminalPath +
                   (link ? trUtf8(u8" ist eine symbolische Verknüpfung, die zu keiner Datei führt.")
                         : trUtf8(u8" existiert nicht.")));
            return false;
        }
        return accepted(program_.loadFile(kind, FileRequest::named(*path)), terminalPath);
    }

    // False, with a message, when the file of the name gave nothing the run
    // could print from.
    bool accepted(LoadOutcome outcome, const std::string& terminalPath) {
        if (!wasLoaded(outcome)) {
            report(trUtf8(u8"Die Datei ") + terminalPath +
                   trUtf8(u8" wurde nicht geladen; es wird nichts ausgegeben."));
            return false;
        }
        // Taken in part before its first record, it gives none of the
        // records the run was asked for.
        if (outcome == LoadOutcome::LoadedInPart && program_.records.recordCount == 0) {
            report(trUtf8(u8"Die Datei ") + terminalPath +
                   trUtf8(u8" enthält keinen vollständigen Datensatz; es wird nichts ausgegeben."));
            return false;
        }
        return true;
    }

    // The default files the start-up loaded are taken as named ones are,
    // but for one the line replaces by a file of its kind.
    bool defaultFilesAccepted(const CommandLine& line) {
        for (const Program::DefaultFileLoad& load : program_.defaultFileLoads()) {
            if (!namedFileOf(line, load.kind).empty()) continue;
            if (!accepted(load.outcome, load.name)) return false;
        }
        return true;
    }

    // The form a named data file brings along is taken on the run's "Ja";
    // when it did not load, the run would print through a form the line
    // did not ask for. A form the line names replaces it anyway.
    bool linkedFormAccepted(const CommandLine& line) {
        if (line.dataFile.empty() || !line.formFile.empty()) return true;
        const FileSystem& files = program_.services().files;
        const auto linked = linkedFormOf(files, program_.dataFile.origin.path);
        if (!linked) return true;
        const auto wanted = files.identityOf(*linked);
        const auto loaded = files.identityOf(program_.form.formFileOrigin.path);
        if (wanted && loaded && wanted->inode == loaded->inode && wanted->device == loaded->device) return true;
        report(trUtf8(u8"Die Datei ") + cp1252ToUtf8(*linked) +
               trUtf8(u8" wurde nicht geladen; es wird nichts ausgegeben."));
        return false;
    }

    // The sheet --sheet names; false, with a message, when there is none
    // of that name.
    [[nodiscard]] bool findNamedSheet(const CommandLine& line) {
        if (!line.sheet) return true;
        const auto name = utf8ToCp1252(*line.sheet);
        sheet_ = name ? program_.sheets().find(*name) : nullptr;
        if (!sheet_) {
            report(trUtf8(u8"Den Etikettenbogen \"") + *line.sheet +
                   trUtf8(u8"\" gibt es nicht; orvanti --sheets TEXT listet die bekannten."));
        }
        return sheet_ != nullptr;
    }

    // False when a default file or a named one did not load, and the run
    // ends.
    bool loadNamedFiles(const CommandLine& line) {
        if (!defaultFilesAccepted(line)) return false;
        // The form last, so that the form asked for wins over the one that
        // comes with the data file; the sheet's grid wins over the form's.
        using Kind = Program::FileKind;
        const bool loaded = load(line.dataFile, Kind::Data) && linkedFormAccepted(line) &&
                            load(line.articleFile, Kind::Articles) && load(line.formFile, Kind::Form);
        if (loaded && sheet_) applySheetToForm(sheet_->grid, program_.form);
        return loaded;
    }

private:
    Program program_;
    const Sheet* sheet_ = nullptr;
};

// With --save the files are saved as the exit prompt's "Alle" saves them,
// so that counters the form wrote back persist.
int saveIfAsked(const CommandLine& line, Program& program) {
    if (!line.save || program.saveAllFiles()) return 0;
    report(trUtf8(u8"Es konnten nicht alle Dateien gespeichert werden."));
    return 1;
}

// A position after the last one of the visible list stands for the last.
// done: what happens to the last position instead, "; gedruckt wird die Position ".
void warnOfPositionBeyondTheLast(const std::string& option, int position, int visible, const char8_t* done) {
    if (visible < 1 || position <= visible) return;
    const std::string last = std::to_string(visible);
    warn(option + " " + std::to_string(position) + trUtf8(u8" liegt hinter der letzten Position ") + last +
         trUtf8(done) + last + ".");
}

// What the loaded form and records make of --first-label, --range and
// --selection where they do not print what the line says.
void warnOfClampedPlaces(const CommandLine& line, Program& program) {
    if (line.firstLabel > 1 || line.nextFreeLabel) {
        const int places = firstLabelPlaces(program.form, pageCountOf(program.form));
        if (places == 1) {
            warn(trUtf8(
                u8"Die Option --first-label wirkt nur bei einem Etikettenbogen einer Seite und wird übergangen."));
        } else if (!line.nextFreeLabel && line.firstLabel > places) {
            warn("--first-label " + std::to_string(line.firstLabel) + trUtf8(u8" liegt hinter dem letzten der ") +
                 std::to_string(places) + trUtf8(u8" Plätze des Bogens; gedruckt wird ab Platz ") +
                 std::to_string(places) + ".");
        }
    }
    const int visible = program.records.visibleCount;
    if (line.range && line.csvFile.empty() && visible > 0) {
        const std::string range = std::to_string(line.range->first) + "-" + std::to_string(line.range->second);
        const std::string last = std::to_string(visible);
        if (line.range->second > visible) {
            warn("--range " + range + trUtf8(u8" reicht hinter die letzte Position ") + last +
                 trUtf8(u8"; gedruckt wird ") +
                 (line.range->first > visible ? trUtf8(u8"nur die Position ") : trUtf8(u8"bis zur Position ")) + last +
                 ".");
        }
        if (line.range->first < 1) {
            warn("--range " + range + trUtf8(u8" beginnt vor der ersten Position 1; gedruckt wird ") +
                 (line.range->second < 1 ? trUtf8(u8"nur die Position 1.") : trUtf8(u8"ab der Position 1.")));
        }
    }
    if (line.selection)
        warnOfPositionBeyondTheLast("--selection", *line.selection, visible, trKey(u8"; gedruckt wird die Position "));
}

// The preview shows the last position for one beyond it.
void warnOfClampedRecord(const CommandLine& line, const Program& program) {
    if (line.record)
        warnOfPositionBeyondTheLast("--record", *line.record, program.records.visibleCount,
                                    trKey(u8"; gezeigt wird die Position "));
}

// Status 2 for an output that would replace an input.
int refuseOutput(const CommandLine& line, const std::string& input) {
    report(outputRefusal(line.output, input));
    return 2;
}

// The output that is a file the loaded form reads.
std::optional<int> refusedByTheForm(const CommandLine& line, Program& program) {
    const auto input = formInputWrittenBy(line, program.services().files, program.form, program.records);
    if (!input) return std::nullopt;
    return refuseOutput(line, *input);
}

// 0 for a written output; the engine has said why it was not.
int statusOf(PrintOutcome outcome, const CommandLine& line) {
    switch (outcome) {
        case PrintOutcome::Printed: return 0;
        case PrintOutcome::NotPrinted: report(trUtf8(u8"Es wurde nichts gedruckt.")); break;
        case PrintOutcome::DeviceFailed:
            report(trUtf8(u8"Die Datei ") + line.output + trUtf8(u8" wurde nicht geschrieben."));
            break;
    }
    return 1;
}

// The mail merge of the CSV file or the database query the line names;
// its rows not read to their end are said.
MailMergeResult printNamedMerge(const CommandLine& line, Program& program) {
    std::unique_ptr<MergeSource> source;
    MailMerge merge{trUtf8(u8"Datei"), line.csvFile, line.copies, {}};
    if (line.sqlUrl.empty()) {
        const auto csvPath = programPath(line.csvFile);
        if (!csvPath) return {PrintOutcome::NotPrinted, false, std::nullopt};
        source = std::make_unique<CsvBlocks>(program.services().files, *csvPath, line.csvHeader);
    } else {
        source = std::make_unique<DatabaseBlocks>(line.sqlUrl, line.sqlQuery);
        merge = {cp1252ToUtf8(trIn("im Satz", u8"Datenbank")), shownDatabase(line.sqlUrl), line.copies, {}};
    }
    merge.inputOfRows = [&line, &program](const RecordStore& rows) {
        return formInputWrittenBy(line, program.services().files, program.form, rows);
    };
    return printMailMerge(program, *source, merge, std::cerr, ::isatty(STDERR_FILENO) == 1);
}

int print(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.windows, std::cerr);
    const auto printing = createPdfPrinting(output, line.dpi, requestOf(line));
    UnattendedProgram run(real, ui, *printing);
    run.program().startUp();
    if (!run.findNamedSheet(line)) return 2;
    if (!run.loadNamedFiles(line)) return 1;
    if (const auto refused = refusedByTheForm(line, run.program())) return *refused;
    warnOfClampedPlaces(line, run.program());
    if (line.selection) run.program().dataDialog().showPosition(*line.selection);
    PrintOutcome outcome = PrintOutcome::NotPrinted;
    if (line.csvFile.empty() && line.sqlUrl.empty()) {
        outcome = run.program().printEngine().printForm();
    } else {
        const MailMergeResult merged = printNamedMerge(line, run.program());
        if (merged.inputWritten) return refuseOutput(line, *merged.inputWritten);
        if (!merged.sourceRead) return 1;
        outcome = merged.outcome;
    }
    if (outcome != PrintOutcome::Printed) return statusOf(outcome, line);
    return saveIfAsked(line, run.program());
}

int preview(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.windows, std::cerr, {PreviewWindowNumber});
    UnattendedProgram run(real, ui, real.printing);
    run.program().startUp();
    if (!run.findNamedSheet(line)) return 2;
    if (!run.loadNamedFiles(line)) return 1;
    if (const auto refused = refusedByTheForm(line, run.program())) return *refused;
    warnOfClampedRecord(line, run.program());
    if (line.record) run.program().dataDialog().showPosition(*line.record);
    // Drawn once: counters and messages of the form come once per preview.
    if (line.wholeSheet) {
        run.program().preview().openSheetPicture();
    } else {
        run.program().preview().openPreviewAt(line.scrollX, line.scrollY);
    }
    if (const auto failure = platform.saveWindowImage(PreviewWindowNumber, output)) {
        report(trUtf8(u8"Die Datei ") + line.output + trUtf8(u8" konnte nicht geschrieben werden: ") +
               cp1252ToUtf8(*failure));
        return 1;
    }
    return saveIfAsked(line, run.program());
}

// The form info or the ledger printout on the "default printer", which is
// the PDF file.
int listing(const CommandLine& line, Platform& platform, const std::string& output) {
    const Services real = platform.services();
    UnattendedUi ui(real.windows, std::cerr);
    const auto printing = createPdfPrinting(output, line.dpi, PrintRequest{});
    UnattendedProgram run(real, ui, *printing);
    Program& program = run.program();
    program.startUp();
    if (!run.loadNamedFiles(line)) return 1;
    if (const auto refused = refusedByTheForm(line, program)) return *refused;
    const Services services = program.services();
    // Without a journal the printout would be an empty sheet.
    if (line.mode == RunMode::Journal && !openJournalToPrint(services.prompts, services.files, program.ledger)) {
        return statusOf(PrintOutcome::NotPrinted, line);
    }
    if (line.mode == RunMode::Journal) ui.queueAnswer(2);  // trUtf8(u8"Journal") instead of trUtf8(u8"Übersicht")
    const PrintOutcome printed = line.mode == RunMode::FormInfo ? printFormInfo(program.printEngine(), program.form)
                                                                : printLedger(services.prompts, services.files,
                                                                              program.printEngine(), program.ledger);
    return statusOf(printed, line);
}

}  // namespace

int runUnattended(const CommandLine& line, Platform& platform) {
    const auto output = programPath(line.output);
    if (!output) return 2;
    if (const auto input = inputWrittenBy(line, platform.services().files)) return refuseOutput(line, *input);
    switch (line.mode) {
        case RunMode::Print: return print(line, platform, *output);
        case RunMode::Preview: return preview(line, platform, *output);
        case RunMode::FormInfo:
        case RunMode::Ledger:
        case RunMode::Journal: return listing(line, platform, *output);
        case RunMode::Interactive:
        case RunMode::Sheets:
        case RunMode::Help:
        case RunMode::Version: break;
    }
    return 2;
}

}  // namespace orv
