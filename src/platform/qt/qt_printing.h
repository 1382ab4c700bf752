#pragma once

#include "platform/printing.h"

// Printing on Qt: the system's print dialog and default printer, PDF files
// where there is no printer, and the headless PDF output of the command line.

class QPrinter;

namespace orv {

// Output into a PDF file uses the whole sheet, as the PDF files of the
// command line do; a real printer keeps the origin of its printable area.
void fitFileOutputToSheet(QPrinter& printer);

class QtPrinting : public Printing {
public:
    PrintDialogResult printDialog(const PrintDialogSetup& setup) override;
    [[nodiscard]] std::unique_ptr<Canvas> defaultPrinter(const OutputGuard& guard) override;
    [[nodiscard]] std::optional<DeviceCaps> defaultPrinterCaps() override;
};

// Every job into one PDF file; the dialog is answered with a fixed request.
class PdfPrinting : public Printing {
public:
    PdfPrinting(std::string path, int dpi, PrintRequest answer);

    PrintDialogResult printDialog(const PrintDialogSetup& setup) override;
    [[nodiscard]] std::unique_ptr<Canvas> defaultPrinter(const OutputGuard& guard) override;
    [[nodiscard]] std::optional<DeviceCaps> defaultPrinterCaps() override;

private:
    std::string path_;
    int dpi_;
    PrintRequest answer_;
};

}  // namespace orv
