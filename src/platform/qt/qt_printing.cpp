#include "platform/qt/qt_printing.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_label_tab.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_pdf_file.h"
#include "text/translate.h"

namespace orv {

namespace {

// True, the user told why, when the guard refuses the file.
bool refusedByGuard(const OutputGuard& guard, const QString& file) {
    if (!guard) return false;
    const auto refusal = guard(toCp1252(file));
    if (refusal) showNotice(fromCp1252(*refusal));
    return refusal.has_value();
}

// The PDF file asked for where there is no printer. A name without ".pdf"
// gets it; a file the guard refuses is not taken, and the user is told
// before the dialog asks whether to overwrite it.
class PdfFileDialog : public QFileDialog {
public:
    explicit PdfFileDialog(const OutputGuard& guard)
        : QFileDialog(nullptr, fromCp1252(orv::tr(u8"Drucken in eine PDF-Datei")), QString(),
                      fromCp1252(orv::tr(u8"PDF-Dateien (*.pdf)"))),
          guard_(guard) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The name proposed is a word of the chosen language.
        selectFile(fromCp1252(orv::tr(u8"druck.pdf")));
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            QString name = chosen.constFirst();
            if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
                name += QStringLiteral(".pdf");
                // selectFile leaves the edit the user typed into as typed, and
                // the dialog would go on with the name without ".pdf".
                if (auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    typed->setText(name);
                } else {
                    selectFile(name);
                }
            }
            if (refusedByGuard(guard_, name)) return;
        }
        QFileDialog::accept();
    }

private:
    const OutputGuard& guard_;
};

// Without any printer Qt quietly turns a native printer into a PDF printer
// without a file, on which QPainter::begin fails: ask for the file instead.
// False when the user gives none.
bool hasOutput(QPrinter& printer, const OutputGuard& guard) {
    if (printer.outputFormat() != QPrinter::PdfFormat) return true;
    fitFileOutputToSheet(printer);
    if (!printer.outputFileName().isEmpty()) return true;
    PdfFileDialog dialog(guard);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    printer.setOutputFileName(dialog.selectedFiles().constFirst());
    return true;
}

// "Drucken" (or Return) in the print dialog asks the guard for the file
// to print into, before the dialog checks its fields and asks whether to
// overwrite the file; a refused file keeps the dialog open.
void guardFileOutput(QPrintDialog& dialog, const OutputGuard& guard) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!guard || !buttons || !fileName) return;
    // The dialog's own check is connected first; it is called after ours.
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, &guard] {
        if (fileName->isEnabled() && refusedByGuard(guard, fileName->text())) return;
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    });
}

// A printer, or the PDF file the user chose instead, written whole or not
// at all.
std::unique_ptr<Canvas> deviceOf(std::unique_ptr<QPrinter> printer) {
    if (printer->outputFormat() != QPrinter::PdfFormat) return std::make_unique<QtCanvas>(std::move(printer));
    return std::make_unique<PdfFileCanvas>(toCp1252(printer->outputFileName()), printer->pageLayout(),
                                           printer->resolution());
}

// The printer or PDF file chosen last, where it is still there to choose.
void useLastOutput(QPrinter& printer, const PrintOutput& last) {
    if (!last.pdfFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fromCp1252(last.pdfFile));
    } else if (!last.printer.empty() && !QPrinterInfo::printerInfo(fromCp1252(last.printer)).isNull()) {
        printer.setPrinterName(fromCp1252(last.printer));
    }
}

PrintOutput outputOf(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return {{}, toCp1252(printer.outputFileName())};
    return {toCp1252(printer.printerName()), {}};
}

PrintChoice choiceOf(QAbstractPrintDialog::PrintRange range) {
    switch (range) {
        case QAbstractPrintDialog::Selection: return PrintChoice::Selection;
        case QAbstractPrintDialog::PageRange: return PrintChoice::PageRange;
        default: return PrintChoice::All;
    }
}

}  // namespace

void fitFileOutputToSheet(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat) return;
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

PrintDialogResult QtPrinting::printDialog(const PrintDialogSetup& setup) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog takes the output and the copies from the printer when it
    // is built: those chosen last.
    useLastOutput(*printer, setup.lastOutput);
    printer->setCopyCount(setup.lastRequest ? std::max(1, setup.lastRequest->copies) : 1);
    QPrintDialog dialog(printer.get());
    dialog.setWindowTitle(fromCp1252(orv::tr(u8"Drucken")));
    // PDF output stays offered: without a label printer it is how one prints.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, std::max(1, setup.lastPosition));
    // Made after the dialog, so that it goes first and leaves the dialog's tabs.
    QtLabelTab labelTab(setup);
    dialog.setOptionTabs({&labelTab});
    guardFileOutput(dialog, setup.guard);
    if (dialog.exec() != QDialog::Accepted) return {};

    PrintDialogResult result;
    result.request.choice = choiceOf(dialog.printRange());
    result.request.from = dialog.fromPage();
    result.request.to = dialog.toPage();
    result.request.copies = printer->copyCount();
    result.request.firstLabel = labelTab.firstLabel();
    result.request.nextFreeLabel = labelTab.nextFreeLabel();
    // The program makes the copies, collated over the whole run.
    printer->setCopyCount(1);
    if (!hasOutput(*printer, setup.guard)) return {};
    result.output = outputOf(*printer);
    result.confirmed = true;
    result.device = deviceOf(std::move(printer));
    return result;
}

std::unique_ptr<Canvas> QtPrinting::defaultPrinter(const OutputGuard& guard) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!hasOutput(*printer, guard)) return nullptr;
    return deviceOf(std::move(printer));
}

std::optional<DeviceCaps> QtPrinting::defaultPrinterCaps() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    return QtCanvas(std::make_unique<QPrinter>(info, QPrinter::HighResolution)).caps();
}

PdfPrinting::PdfPrinting(std::string path, int dpi, PrintRequest answer)
    : path_(std::move(path)), dpi_(dpi), answer_(answer) {}

PrintDialogResult PdfPrinting::printDialog(const PrintDialogSetup&) {
    PrintDialogResult result;
    result.confirmed = true;
    result.request = answer_;
    result.device = createPdfCanvas(path_, dpi_);
    return result;
}

// The command line has refused an output that is an input before the run.
std::unique_ptr<Canvas> PdfPrinting::defaultPrinter(const OutputGuard&) { return createPdfCanvas(path_, dpi_); }

// Measuring writes nothing: the file is made when a document starts.
std::optional<DeviceCaps> PdfPrinting::defaultPrinterCaps() { return createPdfCanvas(path_, dpi_)->caps(); }

std::unique_ptr<Canvas> createPdfCanvas(const std::string& path, int dpi) {
    return std::make_unique<PdfFileCanvas>(
        path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), dpi);
}

std::unique_ptr<Printing> createSystemPrinting() { return std::make_unique<QtPrinting>(); }

std::unique_ptr<Printing> createPdfPrinting(const std::string& path, int dpi, PrintRequest answer) {
    return std::make_unique<PdfPrinting>(path, dpi, answer);
}

}  // namespace orv
