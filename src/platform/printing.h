#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"

// Printers: the print dialog and the default printer, each giving a Canvas
// on which a document is started, drawn page by page and ended.

namespace orv {

enum class PrintChoice { All, Selection, PageRange };

// What the user chose in the print dialog.
struct PrintRequest {
    PrintChoice choice = PrintChoice::All;
    int from = 0;
    int to = 0;
    int copies = 1;
    // The place of a part-used label sheet where printing begins, counted
    // from 1 at the top left, row by row.
    int firstLabel = 1;
    // Printing begins at the next free place the program kept for the
    // form's sheet instead.
    bool nextFreeLabel = false;
};

// The printer or file a print went to.
struct PrintOutput {
    // The printer's name; empty for the PDF file.
    std::string printer;
    // The PDF file printed into instead of a printer (Windows-1252).
    std::string pdfFile;
};

// Why a file the user chose as output is not written: it is a file the
// program reads. The message to show, nothing when the file may be written.
// The path and the message are Windows-1252 texts.
using OutputGuard = std::function<std::optional<std::string>(const std::string& path)>;

// What the print dialog offers.
struct PrintDialogSetup {
    // The page range runs from 1 to this: the positions of the visible list.
    int lastPosition = 1;
    // Places of the label sheet where printing may begin; 1 where it always
    // begins at the top (forms of several pages, list output).
    int labelPlaces = 1;
    // Asked for a file chosen as output before anything is written to it
    // and before any question about it; a refused file is not taken.
    OutputGuard guard{};
    // Labels across the sheet, for its picture.
    int labelColumns = 1;
    // The next free place of a part-used sheet; 1 for a new sheet.
    int nextFreeLabel = 1;
    // What the user chose when the dialog was last confirmed in this run:
    // the dialog opens with it. Nothing before the first print.
    std::optional<PrintRequest> lastRequest{};
    PrintOutput lastOutput{};
};

struct PrintDialogResult {
    bool confirmed = false;
    PrintRequest request;
    PrintOutput output;
    // The chosen printer or PDF file; none when cancelled. It prints every
    // page once: the copies are the caller's to make.
    std::unique_ptr<Canvas> device;
};

class Printing {
public:
    virtual ~Printing() = default;
    // All, selection or a page range of positions, and the copies.
    virtual PrintDialogResult printDialog(const PrintDialogSetup& setup) = 0;
    // A job on the default printer without the print dialog; nothing when
    // there is none (where PDF output stands in, when no file was chosen).
    // A file chosen for the output is asked of the guard as in the dialog.
    [[nodiscard]] virtual std::unique_ptr<Canvas> defaultPrinter(const OutputGuard& guard) = 0;
    // What the default printer reports, without a job and without asking
    // anything; nothing when there is no printer.
    [[nodiscard]] virtual std::optional<DeviceCaps> defaultPrinterCaps() = 0;
};

// The system's printers through its print dialog, with PDF output offered
// (a file name asked for) where there is no printer.
[[nodiscard]] std::unique_ptr<Printing> createSystemPrinting();

// Every job goes into the PDF file, A4 without margins at dpi dots per
// inch; the print dialog is answered with the request. The path is a
// Windows-1252 text like every file name of the program.
[[nodiscard]] std::unique_ptr<Printing> createPdfPrinting(const std::string& path, int dpi, PrintRequest answer);

// A canvas on a PDF file of A4 pages without margins at dpi dots per inch.
[[nodiscard]] std::unique_ptr<Canvas> createPdfCanvas(const std::string& path, int dpi);

}  // namespace orv
