/*
 * Prints the same two sheets of labels into two PDF files, one with the canvas's shaping cache on
 * and one with it off, and expects equal bytes. drawnSheets makes one file, reads it back and
 * returns it without its dates, which could differ between the two runs. The canvas lives in an
 * inner scope, so that it is gone before the file is read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_cp1252.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// The PDF without the times it was made at.
QByteArray withoutDates(QByteArray pdf) {
    static const QRegularExpression date(
        QStringLiteral("(D:[0-9]{14}[-+Z0-9']*|[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.+-]+Z?)"));
    // Latin-1 pairs each byte with one character both ways, so binary parts of the file come
    // through the round trip unchanged.
    return QString::fromLatin1(pdf).replace(date, QString()).toLatin1();
}

// Sheets of repeated texts in every kind of font and box, drawn with the
// shaping cache and without it: the same bytes.
QByteArray drawnSheets(const QString& path, bool cache) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(300);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        QtCanvas canvas(std::move(writer));
        canvas.setShapingCache(cache);
        EXPECT_TRUE(canvas.startDocument("K&M"));
        LogicalFont plain{"Liberation Sans", 45};
        LogicalFont marked = plain;
        marked.weight = 700;
        marked.underline = true;
        marked.strikeOut = true;
        LogicalFont turned = plain;
        turned.escapement = 900;
        for (int sheet = 0; sheet < 2; ++sheet) {
            for (int label = 0; label < 12; ++label) {
                // Twelve labels stand in three columns and four rows: label 4 gets x = 100 + 1 *
                // 830 = 930 and y = 100 + 1 * 440 = 540.
                const int x = 100 + (label % 3) * 830;
                const int y = 100 + (label / 3) * 440;
                canvas.selectFont(plain);
                canvas.drawText(x, y, "Frau Erika Musterfrau");
                canvas.drawText(x, y + 60, u8"Musterstraße "_cp1252 + std::to_string(label));
                canvas.selectFont(marked);
                canvas.drawText(x, y + 120, u8"AVA Tyk € 5,00"_cp1252);
                // From 0 to 2 * x + 400 the middle lies at x + 200, so the centred lines move with
                // the label's column.
                canvas.drawTextInRect(0, y + 180, 2 * x + 400, y + 5180, "Kontor Hansen\r\nHamburg",
                                      TextAlignment::Centred);
                canvas.drawTextInRect(0, y + 300, x + 700, y + 5300, "rechts", TextAlignment::Right);
                canvas.selectFont(turned);
                canvas.drawText(x + 750, y + 300, "gedreht");
            }
            canvas.endPage();
        }
        canvas.endDocument();
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return withoutDates(file.readAll());
}

TEST(ShapingCacheTest, RepeatedTextsPrintTheSameBytes) {
    QTemporaryDir folder;
    const QByteArray cached = drawnSheets(folder.filePath(QStringLiteral("cached.pdf")), true);
    const QByteArray shaped = drawnSheets(folder.filePath(QStringLiteral("shaped.pdf")), false);
    // Two empty files would be equal too; the size shows that there is something to compare.
    EXPECT_GT(cached.size(), 1000);
    EXPECT_TRUE(cached == shaped) << "sizes " << cached.size() << " and " << shaped.size();
}

}  // namespace
}  // namespace orv::testing
