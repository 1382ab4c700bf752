/*
 * Draws through the Qt output services and judges them by what they leave behind: pixels in an
 * image, words and files on disk, or the text of a failure. Image tests paint on a 400 by 300
 * canvas first and read pixels only after it has been destroyed, since reading ends the painting.
 * PDF tests draw whole pages, end the document and compare word boxes in points with the pixel
 * positions they drew at. Sound tests compare the message that playWave returns. Files a test
 * creates lie in its own temporary folder, so the tests do not depend on each other's order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/printing.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_sound.h"
#include "platform/window_numbers.h"
#include "print/print_engine.h"
#include "qt/pdf_words.h"
#include "qt/qt_test_platform.h"
#include "records/record_store.h"
#include "text/cp1252_literal.h"

// The output services on Qt: the painter canvas on images and PDF files,
// the headless PDF printing through the print engine, and the sound.

namespace orv::testing {
namespace {

// ---- the canvas on an image, read back pixel by pixel ----

class ImageCanvasTest : public ::testing::Test {
protected:
    // A QImage made from a size has uninitialised pixels. The white ground is what ink() relies
    // on, because it takes every other colour for something drawn.
    ImageCanvasTest() : image(400, 300, QImage::Format_RGB32) { image.fill(Qt::white); }

    // canvas draws into the image; finished() ends its painting.
    QImage& finished() {
        // Destroying the canvas ends the painting, so a test must do all its drawing before the
        // first call. Further calls reset an empty pointer and return the same image, which lets
        // ink() be used after finished().
        canvas.reset();
        return image;
    }
    bool white(int x, int y) { return finished().pixelColor(x, y) == QColor(Qt::white); }
    // The bounding box of every pixel that is not white.
    QRect ink() {
        // Starts as a null rectangle, which a union ignores, and grows by one pixel at a time. An
        // untouched image therefore gives an empty box. The right() and bottom() of a QRect are
        // the last pixels inside it: ink in columns 20 to 22 has right() 22, not 23.
        QRect box;
        const QImage& done = finished();
        for (int y = 0; y < done.height(); ++y) {
            for (int x = 0; x < done.width(); ++x) {
                if (done.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
    // The height is that of the whole character cell, from the top of the capitals to below the
    // descenders. The escapement counts tenths of a degree, so 900 is a quarter turn.
    static LogicalFont arial(int cellHeight, int escapement = 0) {
        LogicalFont font;
        font.face = "Arial";
        font.height = cellHeight;
        font.escapement = escapement;
        return font;
    }

    // The image must be declared before the canvas: the canvas is built on it and, as members are
    // destroyed in reverse order, is gone before the image goes.
    QImage image;
    std::unique_ptr<QtCanvas> canvas = std::make_unique<QtCanvas>(image);
};

// Right and bottom are one past the last pixel. The rectangle from 10 to 51 ends in column 50, and
// the ellipse from 80 to 121 touches columns 80 and 120 in its middle row, 100.
TEST_F(ImageCanvasTest, RectanglesAndEllipsesExcludeTheirFarEdges) {
    canvas->drawRectangle(10, 10, 51, 31);
    canvas->drawEllipse(80, 90, 121, 111);
    const QImage& done = finished();
    const auto black = [&done](int x, int y) { return done.pixelColor(x, y) == QColor(Qt::black); };
    EXPECT_TRUE(black(10, 10) && black(50, 10) && black(10, 30) && black(50, 30));
    EXPECT_FALSE(black(51, 10) || black(10, 31) || black(30, 20));  // hollow
    EXPECT_TRUE(black(80, 100) && black(120, 100));
    EXPECT_FALSE(black(79, 100) || black(121, 100) || black(100, 100));
}

// The first fill covers columns 20 to 22 and rows 40 to 139, and the pixels just outside each edge
// are checked as well. A left edge equal to the right one gives no column at all, so column 30
// stays white.
TEST_F(ImageCanvasTest, FilledRectanglesCoverExactlyTheirAreaInTheirColour) {
    canvas->setPen(PenStyle::Solid, 1, rgb(0, 0, 255));
    canvas->fillRectangle(20, 40, 23, 140, rgb(0, 128, 0));
    canvas->fillRectangle(30, 40, 30, 140, rgb(0, 128, 0));  // empty
    // Drawn after the fills with no new setPen, so a pen or brush left changed by fillRectangle
    // would show in the colour of the lines or inside the rectangle.
    canvas->drawLine(100, 10, 200, 10);
    canvas->drawRectangle(100, 100, 151, 151);
    canvas->fillRectangle(300, 40, 310, 50, rgb(255, 0, 0));
    const QImage& done = finished();
    const auto green = [&done](int x, int y) { return done.pixelColor(x, y) == QColor(0, 128, 0); };
    EXPECT_TRUE(green(20, 40) && green(22, 40) && green(20, 139) && green(22, 139));
    EXPECT_FALSE(green(19, 40) || green(23, 40) || green(20, 39) || green(20, 140) || green(30, 40));
    EXPECT_EQ(done.pixelColor(100, 10), QColor(0, 0, 255));  // the pen is as it was
    EXPECT_EQ(done.pixelColor(100, 120), QColor(0, 0, 255));
    EXPECT_EQ(done.pixelColor(120, 120), QColor(Qt::white));  // outlines stay hollow after a fill
    EXPECT_EQ(done.pixelColor(305, 45), QColor(255, 0, 0));
}

// A screen shades the pixel an edge falls into by the part covered; a
// printer puts the edge on the nearest whole pixel.
TEST_F(ImageCanvasTest, ExactRectanglesShadeTheirEdgesWhereTheDeviceShades) {
    // The final true makes this a device that shades. The fixture's canvas is made without caps
    // and is expected to behave like the printer.
    DeviceCaps screen{100, 75, 400, 300, true};
    QImage shadedImage(400, 300, QImage::Format_RGB32);
    shadedImage.fill(Qt::white);
    {
        // The canvas lives in its own scope so that its painting has ended before the pixels are
        // read.
        QtCanvas shading(shadedImage, screen);
        shading.fillExactRectangle(20.5, 40, 22.5, 60, rgb(0, 0, 0));
    }
    EXPECT_EQ(shadedImage.pixelColor(21, 50), QColor(Qt::black));
    // From 20.5 to 22.5 the rectangle covers half of pixel 20, all of 21 and half of 22. Half
    // black on white is a grey near 128, and the bounds leave room for the way the painter rounds
    // coverage.
    for (const int edge : {20, 22}) {
        const int grey = shadedImage.pixelColor(edge, 50).red();
        EXPECT_GT(grey, 64) << edge;
        EXPECT_LT(grey, 192) << edge;
    }
    EXPECT_EQ(shadedImage.pixelColor(19, 50), QColor(Qt::white));
    EXPECT_EQ(shadedImage.pixelColor(23, 50), QColor(Qt::white));

    // Without shading 20.4 goes to 20 and 22.6 to 23. As 23 is the far edge and excluded, columns
    // 20 to 22 and rows 40 to 59 are filled.
    canvas->fillExactRectangle(20.4, 40, 22.6, 60, rgb(0, 0, 0));
    EXPECT_EQ(ink(), QRect(QPoint(20, 40), QPoint(22, 59)));
}

// The room a text takes is the room it is drawn in.
TEST_F(ImageCanvasTest, TheTextExtentIsWhatTheTextCovers) {
    canvas->selectFont(arial(40));
    const TextExtent extent = canvas->textExtent("Wasserwerk\r\nAm Hang");
    canvas->drawTextInRect(10, 10, 390, 290, "Wasserwerk\r\nAm Hang", TextAlignment::Left);
    const QRect drawn = ink();
    // right() is the last inked column, so one is added to get a width, and 10 is the left edge of
    // the box. The tolerance allows for the blank space that letters carry at their sides.
    EXPECT_NEAR(extent.width, drawn.right() + 1 - 10, 4);
    EXPECT_GE(extent.height, drawn.bottom() + 1 - 10);
    // Carriage return and line feed together are one break. Taken as two they would make three
    // lines, about 120 pixels instead of 80.
    EXPECT_LE(extent.height, 2 * 40 + 2);
}

// Coordinates at the ends of an int: the area between them is the whole
// image, not a width that overflowed to nothing.
TEST_F(ImageCanvasTest, ExtremeCoordinatesCoverWhatLiesBetweenThem) {
    // The distance from Least to Most is 4294967295, which no int holds; wrapped to 32 bits it
    // would be -1, an empty area.
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr int Most = std::numeric_limits<int>::max();
    canvas->fillRectangle(Least, Least, Most, Most, rgb(0, 128, 0));
    canvas->drawRectangle(Least, Least, Most, Most);
    canvas->drawEllipse(Least, Least, Most, Most);
    canvas->drawLine(Least, 150, Most, 150);
    // The texts have no expectation of their own. The calls must return and leave the filled
    // corners and the line through row 150 as they are.
    canvas->selectFont(arial(Least, Least));
    canvas->drawText(Most, Least, "A");
    canvas->selectFont(arial(Most, Most));
    canvas->drawTextInRect(0, 0, Most, Most, "A", TextAlignment::Right);
    const QImage& done = finished();
    EXPECT_EQ(done.pixelColor(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(done.pixelColor(399, 299), QColor(0, 128, 0));
    EXPECT_EQ(done.pixelColor(200, 150), QColor(Qt::black));
}

TEST_F(ImageCanvasTest, PensHaveTheirStyleWidthAndColour) {
    canvas->setPen(PenStyle::Solid, 3, rgb(255, 0, 0));
    canvas->drawLine(150, 10, 150, 60);
    canvas->setPen(PenStyle::Dotted, 1, rgb(0, 0, 255));
    canvas->drawLine(10, 200, 110, 200);
    const QImage& done = finished();
    EXPECT_EQ(done.pixelColor(150, 30), QColor(255, 0, 0));
    int redColumns = 0;
    // Counts over 21 columns around the line, so the width must be exactly 3 without fixing on
    // which side of column 150 the extra pixels lie.
    for (int x = 140; x <= 160; ++x) redColumns += done.pixelColor(x, 30) == QColor(255, 0, 0);
    EXPECT_EQ(redColumns, 3);
    int blue = 0;
    for (int x = 10; x < 110; ++x) blue += done.pixelColor(x, 200) == QColor(0, 0, 255);
    // The line is 100 pixels long. A solid pen would give about 100 blue pixels and a missing line
    // none, so both bounds are needed.
    EXPECT_GT(blue, 20);
    EXPECT_LT(blue, 80);  // gaps between the dots
}

// A cell of 60 placed at row 100 takes rows 100 to 159, and no ink may leave it. Were the point
// taken as the baseline, the H would stand above row 100.
TEST_F(ImageCanvasTest, TextTopLeftIsItsCharacterCell) {
    canvas->selectFont(arial(60));
    canvas->drawText(20, 100, "Hg");
    const QRect box = ink();
    EXPECT_GE(box.top(), 100);
    EXPECT_LT(box.bottom(), 160);
    EXPECT_GT(box.height(), 40);  // from the top of H to the bottom of g
    EXPECT_GE(box.left(), 20);
}

TEST_F(ImageCanvasTest, TextHasTheTextColour) {
    canvas->selectFont(arial(60));
    canvas->setTextColour(rgb(0, 0, 255));
    canvas->setPen(PenStyle::Solid, 1, rgb(255, 0, 0));  // the pen is for lines only
    canvas->drawText(20, 100, "HHH");
    const QImage& done = finished();
    bool blueInk = false;
    // Row 130 is halfway down the cell and crosses the stems of the H. One pixel of pure blue is
    // enough, since the edges of letters may be blended with the ground.
    for (int x = 20; x < 120; ++x) blueInk = blueInk || done.pixelColor(x, 130) == QColor(0, 0, 255);
    EXPECT_TRUE(blueInk);
}

// After the quarter turn the text runs upward from row 250 and its cell height of 40 extends to
// the right, to about column 140. The limits 99, 142 and 252 allow a little for blending.
TEST_F(ImageCanvasTest, EscapementTurnsTextCounterClockwiseAboutItsCorner) {
    canvas->selectFont(arial(40, 900));
    canvas->drawText(100, 250, "HHHH");
    const QRect box = ink();
    EXPECT_LT(box.bottom(), 252);
    EXPECT_LT(box.top(), 200);  // runs upward
    EXPECT_GE(box.left(), 99);
    EXPECT_LT(box.right(), 142);
}

// The three boxes start at rows 20, 120 and 220 with a cell of 40, so one pass over the image can
// sort the ink by its row. Their bottoms lie far below the image, and only the left and right
// edges matter here.
TEST_F(ImageCanvasTest, BoxedTextIsAlignedAndClipped) {
    canvas->selectFont(arial(40));
    canvas->drawTextInRect(0, 20, 200, 5020, "HH", TextAlignment::Centred);
    canvas->drawTextInRect(0, 120, 300, 5120, "HH", TextAlignment::Right);
    canvas->drawTextInRect(0, 220, 40, 5220, "WWWWWWWW", TextAlignment::Centred);
    const QImage& done = finished();
    QRect centred, right, clipped;
    for (int y = 0; y < done.height(); ++y) {
        for (int x = 0; x < done.width(); ++x) {
            if (done.pixelColor(x, y) == QColor(Qt::white)) continue;
            (y < 100 ? centred : y < 200 ? right : clipped) |= QRect(x, y, 1, 1);
        }
    }
    // The first box spans columns 0 to 200, which puts its middle at 100. The right aligned text
    // may end a few pixels short of 300 because of the blank space at the side of the H.
    EXPECT_NEAR(centred.center().x(), 100, 3);
    EXPECT_LE(right.right(), 300);
    EXPECT_GE(right.right(), 294);
    EXPECT_GE(clipped.left(), 0);
    EXPECT_LT(clipped.right(), 40);
    // An empty QRect has left 0 and right -1 and would pass the two checks before this one, so
    // text that was not drawn at all has to be caught here.
    EXPECT_FALSE(clipped.isEmpty());
}

// With a cell of 30 the lines take rows 10 to 39 and 40 to 69. Ink below row 40 proves the break,
// and none from row 70 on shows that each return moves down by one line only.
TEST_F(ImageCanvasTest, BoxedTextBreaksLinesAtCarriageReturns) {
    canvas->selectFont(arial(30));
    canvas->drawTextInRect(10, 10, 390, 5010, "A.TXT\rB.TXT\r", TextAlignment::Left);
    const QRect box = ink();
    EXPECT_GT(box.bottom(), 40);  // the second line is below the first
    EXPECT_LT(box.bottom(), 70);
}

// The first box would be 201 pixels wide and is refused for its negative left edge alone. The
// other two have their right edge to the left of the left one.
TEST_F(ImageCanvasTest, BoxedTextWithANegativeOrEmptyBoxDrawsNothing) {
    canvas->selectFont(arial(40));
    canvas->drawTextInRect(-1, 20, 200, 5020, "HH", TextAlignment::Centred);
    canvas->drawTextInRect(0, 20, -200, 5020, "HH", TextAlignment::Right);
    canvas->drawTextInRect(6000, 20, 5000, 5020, "HH", TextAlignment::Left);
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(ImageCanvasTest, DrawsWindowsBitmapsAtTheirSizeOrStretched) {
    QTemporaryDir folder;
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString bmp = folder.filePath(QStringLiteral("rot.bmp"));
    const QString png = folder.filePath(QStringLiteral("rot.png"));
    ASSERT_TRUE(red.save(bmp, "BMP"));
    ASSERT_TRUE(red.save(png, "PNG"));

    EXPECT_TRUE(canvas->drawBitmap(bmp.toStdString(), 10, 10));
    EXPECT_TRUE(canvas->drawBitmapStretched(bmp.toStdString(), 100, 100, 40, 20));
    // Qt could read this PNG, but the canvas takes Windows bitmaps only, so the format decides and
    // not whether the file can be decoded.
    EXPECT_FALSE(canvas->drawBitmap(png.toStdString(), 200, 200));
    EXPECT_FALSE(canvas->drawBitmap(folder.filePath(QStringLiteral("fehlt.bmp")).toStdString(), 200, 200));
    // Neither waited for nor read without end.
    const std::string pipe = folder.filePath(QStringLiteral("pipe.bmp")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // No process writes to this pipe, so an ordinary open for reading would block the test for
    // good.
    EXPECT_FALSE(canvas->drawBitmap(pipe, 200, 200));
    EXPECT_FALSE(canvas->drawBitmap("/dev/zero", 200, 200));
    const QImage& done = finished();
    // The bitmap is 4 by 2 pixels and ends at column 13, row 11. Stretched to 40 by 20 from 100,
    // 100 it ends at column 139, row 119.
    EXPECT_EQ(done.pixelColor(13, 11), QColor(Qt::red));
    EXPECT_EQ(done.pixelColor(14, 11), QColor(Qt::white));
    EXPECT_EQ(done.pixelColor(139, 119), QColor(Qt::red));
    EXPECT_EQ(done.pixelColor(140, 119), QColor(Qt::white));
    // Every refused bitmap was aimed at 200, 200, so this pixel shows that none of them left a
    // trace.
    EXPECT_EQ(done.pixelColor(200, 200), QColor(Qt::white));
}

// ---- PDF files, read back with pdftotext ----

constexpr double PointsPerPixelAt300 = 72.0 / 300.0;

TEST(PdfCanvasTest, PagesTextAndFramesLandWhereTheyWereDrawn) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("probe.pdf"));
    {
        auto canvas = createPdfCanvas(pdf.toStdString(), 300);
        const DeviceCaps caps = canvas->caps();
        // An A4 sheet is 210 by 297 mm: 210 / 25.4 * 300 is 2480.3 pixels and 297 / 25.4 * 300 is
        // 3507.9.
        EXPECT_NEAR(caps.widthPx, 2480, 1);  // 300 dots per inch
        EXPECT_NEAR(caps.heightPx, 3508, 1);
        // The page's millimetres follow from its pixels, not rounded to whole ones.
        EXPECT_DOUBLE_EQ(caps.widthMm, caps.widthPx * 25.4 / 300);
        EXPECT_DOUBLE_EQ(caps.heightMm, caps.heightPx * 25.4 / 300);
        ASSERT_TRUE(canvas->startDocument("K&M"));
        LogicalFont font;
        font.face = "Arial";
        font.height = 100;
        canvas->selectFont(font);
        // The canvas takes Windows-1252 text while pdftotext answers in UTF-8, so the comparison
        // below also proves the conversion of the umlaut and the sharp s.
        canvas->drawText(600, 900, u8"Größe"_cp1252);
        canvas->drawRectangle(300, 300, 1501, 1201);
        canvas->endPage();
        canvas->drawText(600, 600, "Zwei");
        canvas->endPage();
        canvas->endPage();  // an empty sheet
        EXPECT_EQ(canvas->endDocument(), std::nullopt);
    }
    int pages = 0;
    const std::vector<PdfWord> words = wordsOf(pdf, pages);
    EXPECT_EQ(pages, 3);
    // Asserted, because the lines below index into the words. The frame on page 1 and the empty
    // third page add none.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Größe");
    EXPECT_EQ(words[0].page, 1);
    // At 0.24 points per pixel, 600 becomes 144 points and 900 becomes 216. The cell of 100 pixels
    // ends at 1000, which is 240 points.
    EXPECT_NEAR(words[0].xMin, 600 * PointsPerPixelAt300, 1.0);
    EXPECT_NEAR(words[0].yMin, 900 * PointsPerPixelAt300, 1.5);
    EXPECT_NEAR(words[0].yMax, (900 + 100) * PointsPerPixelAt300, 1.5);
    EXPECT_EQ(words[1].text, "Zwei");
    EXPECT_EQ(words[1].page, 2);
    EXPECT_NE(commandOutput("pdfinfo '" + pdf.toStdString() + "'").find("K&M"), std::string::npos);
}

// The pages go into a file beside the target while they are drawn; the
// target keeps what it held until the document ends whole, and a document
// given up leaves it so, with nothing beside it.
TEST(PdfCanvasTest, TheFileIsReplacedOnlyWhenTheDocumentEnds) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("etiketten.pdf"));
    const auto write = [](const QString& path, const char* content) {
        std::ofstream(path.toStdString(), std::ios::binary) << content;
    };
    // Opens the file afresh on each call, so it sees whatever stands under the name at that
    // moment. A file that cannot be opened reads as empty.
    const auto content = [&pdf] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    write(pdf, "alt");
    // The document given up must come first: it has to leave "alt" in place, which the second pass
    // then finds before its own document replaces it.
    for (const bool ended : {false, true}) {
        auto canvas = createPdfCanvas(pdf.toStdString(), 300);
        ASSERT_TRUE(canvas->startDocument("K&M"));
        // Pages enough for several parts written into the file beside it.
        for (int page = 0; page < 1000; ++page) {
            canvas->drawText(600, 600, "Seite " + std::to_string(page));
            canvas->endPage();
        }
        EXPECT_EQ(content(), "alt");
        if (ended) {
            EXPECT_EQ(canvas->endDocument(), std::nullopt);
        }
        // In the first pass this is what gives the document up, as endDocument was not called. The
        // folder is listed only afterwards, hidden files included, so a leftover under a dotted
        // name is found too.
        canvas.reset();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"etiketten.pdf"});
        EXPECT_EQ(content().startsWith("%PDF"), ended);
    }
}

// A file that cannot be written is reported at the document's end and
// leaves nothing behind.
TEST(PdfCanvasTest, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    QTemporaryDir folder;
    const struct {
        std::string path;
        std::string failure;
    } cases[] = {
        {folder.filePath(QStringLiteral("fehlt/probe.pdf")).toStdString(),
         "Der Ordner oder die Datei existiert nicht."},
        {"/dev/full", cp1252(u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.")},
    };
    for (const auto& c : cases) {
        auto canvas = createPdfCanvas(c.path, 300);
        // Starting succeeds even for a path that cannot be written; the reason comes back from
        // endDocument, after the drawing calls have run as usual.
        ASSERT_TRUE(canvas->startDocument("K&M"));
        canvas->drawLine(0, 0, 10, 10);
        canvas->endPage();
        EXPECT_EQ(canvas->endDocument(), c.failure) << c.path;
    }
    // The missing folder must not have been created on the way, and /dev/full must still be a
    // character device and not a regular file put in its place.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("fehlt"))));
    struct stat full {};
    ASSERT_EQ(::stat("/dev/full", &full), 0);
    EXPECT_TRUE(S_ISCHR(full.st_mode));
}

TEST(PdfPrintingTest, ThePrintEngineLaysOutLabelsInThePdf) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("etiketten.pdf"));
    FormModel form;
    // Lengths are in tenths of a millimetre: labels of 100 by 50 mm, two across and two down, so
    // four to a sheet.
    form.settings[FormSetting::LabelWidth] = "1000";
    form.settings[FormSetting::LabelHeight] = "500";
    form.settings[FormSetting::CountAcross] = "2";
    form.settings[FormSetting::CountDown] = "2";
    form.settings[FormSetting::StartX] = "100";
    form.settings[FormSetting::StartY] = "100";
    auto& field = form.fields[1].fieldText;
    field[FieldText::PosX] = "100";
    field[FieldText::PosY] = "100";
    field[FieldText::PrintOnce] = "aus";
    RecordStore records;
    // The count is set directly, so the visible list has to be rebuilt to take the three records
    // in.
    records.recordCount = 3;
    records.rebuildVisibleList();
    for (int r = 1; r <= 3; ++r) records.setField(r, 1, "Name" + std::to_string(r));
    Ledger ledger;
    // The 2 at the end asks for two copies. Three records make six labels: four fill the first
    // sheet and two go onto the second, and the whole run of records is repeated rather than each
    // label doubled.
    const auto printing = createPdfPrinting(pdf.toStdString(), 300, PrintRequest{PrintChoice::All, 0, 0, 2});
    QtSound sound;
    const Services real = services();
    PrintEngine engine(PrintServices{real.windows, real.prompts, real.clock, real.files, *printing, sound}, form,
                       records, ledger);

    ASSERT_TRUE(printing->defaultPrinterCaps());
    EXPECT_NEAR(printing->defaultPrinterCaps()->widthMm, 210, 0.2);
    EXPECT_FALSE(QFile::exists(pdf));  // measuring writes nothing

    EXPECT_EQ(engine.printForm(), PrintOutcome::Printed);
    EXPECT_FALSE(real.windows.windowOpen(PrintStatusWindowNumber));
    int pages = 0;
    const std::vector<PdfWord> words = wordsOf(pdf, pages);
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(words.size(), 6u);
    const char* expected[] = {"Name1", "Name2", "Name3", "Name1", "Name2", "Name3"};
    for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i].text, expected[i]);
    // The label in column 2, row 2 of the first sheet: 10 mm start point,
    // one label over and down, 10 mm into the label. 1 mm is 72 / 25.4 points.
    const double pointsPerTenth = 72.0 / 254.0;
    // 1200 tenths of a millimetre are about 340.2 points across, and 700 are about 198.4 points
    // down.
    EXPECT_NEAR(words[3].xMin, (100 + 1000 + 100) * pointsPerTenth, 1.5);
    EXPECT_NEAR(words[3].yMin, (100 + 500 + 100) * pointsPerTenth, 1.5);
    EXPECT_EQ(words[4].page, 2);
}

// ---- sound ----

TEST(SoundTest, AFileThatIsNoSoundIsReportedOnce) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("kaputt.wav")).toStdString();
    std::ofstream(path, std::ios::binary) << "kein Klang";
    QtSound sound;
    // The message ends without the sentence about sound output, so it is the file that must be
    // refused, whether or not the machine can play anything.
    EXPECT_EQ(sound.playWave(path), "Die Datei " + path + "|kann nicht abgespielt werden.");
}

TEST(SoundTest, APipeOrADeviceIsNoSound) {
    QTemporaryDir folder;
    const std::string pipe = folder.filePath(QStringLiteral("pipe.wav")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    QtSound sound;
    EXPECT_EQ(sound.playWave(pipe), "Die Datei " + pipe + "|kann nicht abgespielt werden.");
    EXPECT_EQ(sound.playWave("/dev/zero"), "Die Datei /dev/zero|kann nicht abgespielt werden.");
}

TEST(SoundTest, AWaveFileEitherPlaysOrReportsThatThereIsNoSoundOutput) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("kurz.wav")).toStdString();
    // 10 ms of silence, 8 kHz mono 16 bit.
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    // 80 samples of 2 bytes each; at 8000 samples a second that is 10 ms. The RIFF size counts
    // what follows its first 8 bytes, here 36 + 160 = 196.
    const std::uint32_t dataBytes = 160;
    std::ofstream(path, std::ios::binary)
        << "RIFF" << le(36 + dataBytes, 4) << "WAVEfmt " << le(16, 4) << le(1, 2) << le(1, 2) << le(8000, 4)
        << le(16000, 4) << le(2, 2) << le(16, 2) << "data" << le(dataBytes, 4) << std::string(dataBytes, '\0');
    QtSound sound;
    const auto failure = sound.playWave(path);
    // No value means the file was played. A machine without sound output passes too, but only with
    // this one message, so a valid file reported as broken still fails.
    if (failure) {
        EXPECT_EQ(*failure,
                  "Die Datei " + path + u8"|kann nicht abgespielt werden.|Es ist keine Tonausgabe erreichbar."_cp1252);
    }
}

TEST(SoundTest, WithoutItsLibrariesThereIsNoSoundOutput) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("kurz.wav")).toStdString();
    // These four bytes are enough for the expected message to blame the missing output and not the
    // file, unlike the text file above.
    std::ofstream(path, std::ios::binary) << "RIFF";
    QtSound sound("libfehlt-decoder.so.1", "libfehlt-server.so.0");
    const std::string expected =
        "Die Datei " + path + u8"|kann nicht abgespielt werden.|Es ist keine Tonausgabe erreichbar."_cp1252;
    // Asked twice, because a failed attempt to load the libraries must not change the answer to
    // the next call.
    EXPECT_EQ(sound.playWave(path), expected);
    EXPECT_EQ(sound.playWave(path), expected);
}

}  // namespace
}  // namespace orv::testing
