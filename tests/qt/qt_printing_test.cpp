#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/printing.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_sound.h"
#include "print/print_engine.h"
#include "qt/pdf_words.h"
#include "qt/qt_test_platform.h"
#include "records/record_store.h"

// Where printed things land on the page: the print dialog's PDF output and
// the page size from the device's resolution.

namespace orv::testing {
namespace {

constexpr double PointsPerMillimetre = 72 / 25.4;

const PdfWord* wordNamed(const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) return &word;
    }
    return nullptr;
}

// Fixed texts across the page, 50 mm apart, printed at the dialog's resolution.
TEST(PageGeometryTest, SlotsAcrossThePageLandAtTheirMillimetres) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("quer.pdf"));
    FormModel form;
    const char* names[] = {"A", "B", "C", "D"};  // short enough to fit beside 200 mm
    for (int k = 0; k < 4; ++k) {
        auto& field = form.fields[20 + k].fieldText;
        field[FieldText::PosX] = std::to_string(500 * (k + 1));
        field[FieldText::PosY] = "500";
        field[FieldText::Param1] = names[k];
        field[FieldText::PrintOnce] = "aus";
    }
    RecordStore records;
    Ledger ledger;
    const auto printing = createPdfPrinting(pdf.toStdString(), 1200, PrintRequest{});
    QtSound sound;
    const Services real = services();
    PrintEngine engine(PrintServices{real.windows, real.prompts, real.clock, real.files, *printing, sound}, form,
                       records, ledger);
    ASSERT_EQ(engine.printForm(), PrintOutcome::Printed);

    int pages = 0;
    const std::vector<PdfWord> words = wordsOf(pdf, pages);
    for (int k = 0; k < 4; ++k) {
        const PdfWord* word = wordNamed(words, names[k]);
        ASSERT_TRUE(word) << names[k];
        EXPECT_NEAR(word->xMin / PointsPerMillimetre, 50.0 * (k + 1), 0.05) << names[k];
    }
}

// A word drawn 20 mm from the corner of a print-to-file sheet lies 20 mm from
// the corner of the PDF page, not shifted by page margins.
TEST(PageGeometryTest, PrintToFileUsesTheWholeSheet) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("datei.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    fitFileOutputToSheet(*printer);
    const double dotsPerMillimetre = printer->resolution() / 25.4;
    {
        QtCanvas canvas(std::move(printer));
        ASSERT_TRUE(canvas.startDocument("K&M"));
        LogicalFont font;
        font.face = "Arial";
        font.height = 200;
        canvas.selectFont(font);
        canvas.drawText(static_cast<int>(20 * dotsPerMillimetre), static_cast<int>(30 * dotsPerMillimetre), "Ecke");
        EXPECT_EQ(canvas.endDocument(), std::nullopt);
    }
    int pages = 0;
    const std::vector<PdfWord> words = wordsOf(pdf, pages);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].xMin / PointsPerMillimetre, 20, 0.1);
    EXPECT_NEAR(words[0].yMin / PointsPerMillimetre, 30, 0.5);  // the glyphs' top lies a little below the cell's
}

}  // namespace
}  // namespace orv::testing
