/*
 * Checks how one form slot turns into canvas calls: fonts, aligned text, text files, the directory
 * listing, pens, shapes and pictures. Helpers such as penWidthOf are called directly; the other
 * tests fill slots and records, draw at a device point and compare what was recorded. That point
 * is already in pixels, while sizes and second points in a slot are tenths of a millimetre, scaled
 * by the fixture's 1.2 unless a test changes it. Canvas and sound share one log, calls, and
 * message boxes collect in ui, so a case that must not see earlier output clears them first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "form/field_view.h"
#include "print/aligned_text.h"
#include "print/field_drawing.h"
#include "print/field_font.h"
#include "print/shapes.h"
#include "print/text_file.h"
#include "print_fixture.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(FieldFontTest, DescribesTheSlotsFontForTheDevice) {
    FormModel form;
    // Longer than the 32 characters a face name may keep, so that the cut shows.
    form.fields[1].fieldText[FieldText::FontName] = std::string(40, 'F');
    auto& numbers = form.fields[1].fieldFont;
    numbers[FieldFont::Size] = 100;
    numbers[FieldFont::Angle] = 450;
    numbers[FieldFont::Weight] = 700;
    // -1 has to count as true here, not only 1.
    numbers[FieldFont::Italic] = -1;
    numbers[FieldFont::Family] = 49;
    numbers[FieldFont::Pitch] = 17;
    numbers[FieldFont::Width] = 99;  // not used

    const LogicalFont font = fieldFontOf(form, 1, 1.2);
    // Sizes are tenths of a point: 10 points are 37.5 tenths of a millimetre, times 1.2 gives 45.
    EXPECT_EQ(font.height, 45);
    EXPECT_EQ(font.face, std::string(32, 'F'));
    EXPECT_EQ(font.width, 0);
    EXPECT_EQ(font.escapement, 450);
    EXPECT_EQ(font.orientation, 450);
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.underline);
    // Family and pitch share one number, so each is reduced to its own bits first: 49 gives 48 and
    // 17 gives 1. Without that, stray bits of one would change the other.
    EXPECT_EQ(font.pitchAndFamily, 48 | 1);

    // A slot without font entries falls back to 14 points and Arial. The half is cut off, not
    // rounded up.
    EXPECT_EQ(fieldFontOf(FormModel{}, 1, 1.0).height, 52);  // 14 points are 52.5 tenths of a millimetre
    EXPECT_EQ(fieldFontOf(FormModel{}, 1, 1.0).face, "Arial");
}

TEST_F(FieldTest, DrawsATextFieldInItsFontAndColour) {
    records.setField(1, 1, "Meier");
    form.fields[1].fieldFont[FieldFont::TextColour] = 255;  // red
    drawField(context, FieldCopy{1}, DevicePoint{120.7, 240.2});
    // Font and colour must be set before the text they apply to. The unset size gives 52.5 * 1.2 =
    // 63, and the fractions of the position are cut: 120.7 becomes 120.
    EXPECT_EQ(calls, (Lines{"font Arial 63", "textColour 255,0,0", "text 120,240 Meier"}));
}

TEST_F(FieldTest, AlignsTextByTheSlotsAlignment) {
    struct Case {
        const char* alignment;
        const char* drawn;
    };
    // The alignment shapes the box around x = 500: centred text gets 0 to twice x, right-aligned
    // text 0 to x, both 5000 high. Any other word draws plain text starting at x.
    const Case cases[] = {
        {"zentriert", "textRect centred 0,100,1000,5100 Hallo"},
        {"rechts", "textRect right 0,100,500,5100 Hallo"},
        {"Rechts", "text 500,100 Hallo"},  // compared exactly
        {"links", "text 500,100 Hallo"},
        {"", "text 500,100 Hallo"},
    };
    for (const Case& c : cases) {
        calls.clear();
        text(20, FieldText::Alignment) = c.alignment;
        drawAlignedText(context, FieldView(form, 20), "Hallo", DevicePoint{500, 100});
        EXPECT_EQ(calls, Lines{c.drawn}) << c.alignment;
    }
    calls.clear();
    // Empty text leaves no call at all, not even an empty one.
    drawAlignedText(context, FieldView(form, 20), "", DevicePoint{500, 100});
    EXPECT_TRUE(calls.empty());
}

TEST_F(FieldTest, ScrollOffsetsShiftEveryPosition) {
    state.scrollOffsetX = 100;
    state.scrollOffsetY = 40;
    text(20, FieldText::Alignment) = "zentriert";
    drawAlignedText(context, FieldView(form, 20), "Hallo", DevicePoint{500, 100});
    // The offsets are subtracted before the box is built: 500 - 100 = 400, and twice that is the
    // right edge 800. Shifting a finished box would give 900 instead.
    EXPECT_EQ(calls, Lines{"textRect centred 0,60,800,5060 Hallo"});
}

TEST(TextFileLinesTest, SplitsAtCarriageReturnsSkippingTheNextByte) {
    struct Case {
        std::string content;
        Lines lines;
    };
    // A CR at the very end still opens a last, empty line, although there is no byte left to skip.
    // A lone LF stays inside its line.
    const Case cases[] = {
        {"", {""}},
        {"eins", {"eins"}},
        {"eins\r\nzwei", {"eins", "zwei"}},
        {"eins\r\nzwei\r\n", {"eins", "zwei", ""}},
        {"eins\rxzwei", {"eins", "zwei"}},  // whatever follows the CR is skipped
        {"eins\nzwei", {"eins\nzwei"}},
        {"eins\r", {"eins", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(textFileLines(c.content), c.lines) << c.content;
}

class TextFileTest : public FieldTest {
protected:
    TextFileTest() {
        text(60, FieldText::Param1) = "brief.txt";
        // Queues an answer for the tests in which the file is refused; where nothing is reported
        // it stays unused.
        ui.answerMessageBox(1);
    }
    void drawFile() { drawField(context, FieldCopy{60}, DevicePoint{100, 200}); }
};

TEST_F(TextFileTest, PrintsEveryLineAtTheLineStep) {
    writeFile("brief.txt", "Sehr geehrte\r\nDamen #Seite\r\n");
    state.page = 3;
    drawFile();
    // Without Param2 the step is 6 pixels, 5 tenths at 1.2. Placeholders are replaced in each
    // line, and the empty line after the last CR LF draws nothing.
    EXPECT_EQ(drawnTexts(), (Lines{"text 100,200 Sehr geehrte", "text 100,206 Damen 3"}));
    EXPECT_TRUE(ui.messageBoxes.empty());

    calls.clear();
    text(60, FieldText::Param2) = "10";
    drawFile();
    // Param2 sets the step in tenths: 10 * 1.2 = 12 pixels.
    EXPECT_EQ(drawnTexts(), (Lines{"text 100,200 Sehr geehrte", "text 100,212 Damen 3"}));
}

TEST_F(TextFileTest, ReadsTheFileOnceForAllLabelsOfARun) {
    writeFile("brief.txt", "alt");
    drawFile();
    // The contents are kept in state.textFiles from the first drawing on, so this change must not
    // show.
    writeFile("brief.txt", "neu");
    drawFile();
    EXPECT_EQ(drawnTexts(), (Lines{"text 100,200 alt", "text 100,200 alt"}));
}

TEST_F(TextFileTest, TakesFilesOfTwoToFewerThan32000Bytes) {
    const std::string refusal = u8"Die Datei darf nur 32000 Bytes groß sein!"_cp1252;
    struct Case {
        std::size_t size;
        bool printed;
    };
    // Both edges of the range are tested from either side. A single byte is refused with the same
    // message as a file that is too large.
    const Case cases[] = {{1, false}, {2, true}, {31999, true}, {32000, false}};
    for (const Case& c : cases) {
        calls.clear();
        ui.messageBoxes.clear();
        ui.answerMessageBox(1);
        writeFile("brief.txt", std::string(c.size, 'x'));
        state.textFiles.clear();  // each size in a print run of its own
        drawFile();
        EXPECT_EQ(drawnTexts().size(), c.printed ? 1u : 0u) << c.size;
        if (c.printed) continue;
        ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.size;
        EXPECT_EQ(ui.messageBoxes[0].text, refusal);
        EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    }
}

// Neither a device nor a pipe is waited for or read without end; a large
// file is read no further than its limit.
TEST_F(TextFileTest, RefusesWhatIsNoRegularFileOfItsSize) {
    // Asserted, since without the pipe the case below would only test a missing file. Opening a
    // pipe for reading normally blocks until a writer comes, and none does here.
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    writeFile("gross.txt", std::string(100000, 'x'));
    const std::string notRegular =
        u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_cp1252;
    // The device and the pipe are refused for their kind, with path and reason; gross.txt is a
    // regular file and is refused for its size alone.
    const std::pair<const char*, std::string> cases[] = {
        {"/dev/zero", "Die Datei /dev/zero|konnte nicht gelesen werden:|" + notRegular},
        {"pipe.txt", "Die Datei pipe.txt|konnte nicht gelesen werden:|" + notRegular},
        {"gross.txt", u8"Die Datei darf nur 32000 Bytes groß sein!"_cp1252},
    };
    for (const auto& [path, message] : cases) {
        ui.messageBoxes.clear();
        ui.answerMessageBox(1);
        text(60, FieldText::Param1) = path;
        drawFile();
        EXPECT_TRUE(drawnTexts().empty()) << path;
        ASSERT_EQ(ui.messageBoxes.size(), 1u) << path;
        EXPECT_EQ(ui.messageBoxes[0].text, message);
    }
}

TEST_F(TextFileTest, ReportsAMissingFile) {
    drawFile();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Datei brief.txt|nicht gefunden");
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Exclamation);
    // Not even font or colour was set: the file is looked for before the canvas is touched.
    EXPECT_TRUE(calls.empty());
}

TEST_F(FieldTest, DrawsTheDirectoryListingAsOneBlock) {
    // The CRs stay in the text: slot 69 passes the whole listing to one textRect instead of
    // splitting it into lines as a text file is.
    records.setField(1, DirectoryListingField, "A.TXT\rB.TXT\r");
    struct Case {
        const char* alignment;
        double x;
        const char* drawn;
    };
    // The left-aligned box has a fixed right edge at 5000, so at x = 6000 it ends before it
    // begins. The other two follow x as aligned text does: 0 to 200 and 0 to 100.
    const Case cases[] = {
        {"", 100, "textRect left 100,200,5000,5200 A.TXT\rB.TXT\r"},
        {"zentriert", 100, "textRect centred 0,200,200,5200 A.TXT\rB.TXT\r"},
        {"rechts", 100, "textRect right 0,200,100,5200 A.TXT\rB.TXT\r"},
        {"", 6000, "textRect left 6000,200,5000,5200 A.TXT\rB.TXT\r"},  // empty box: nothing shows
    };
    for (const Case& c : cases) {
        calls.clear();
        text(69, FieldText::Alignment) = c.alignment;
        drawField(context, FieldCopy{69}, DevicePoint{c.x, 200});
        EXPECT_EQ(callsOf(calls, "textRect"), Lines{c.drawn}) << c.alignment << " " << c.x;
    }
}

TEST(PenTest, StyleFromTheCapitalisedLineStyle) {
    struct Case {
        std::string style;
        PenStyle pen;
    };
    // The whole word is compared after capitalising, so a letter too many or a leading blank gives
    // a solid line.
    const Case cases[] = {
        {"PUNKT", PenStyle::Dotted}, {"punkt", PenStyle::Dotted}, {"Strich", PenStyle::Dashed},
        {"PUNKTE", PenStyle::Solid}, {"", PenStyle::Solid},       {" PUNKT", PenStyle::Solid},
        {"voll", PenStyle::Solid},
    };
    for (const Case& c : cases) EXPECT_EQ(penStyleOf(c.style), c.pen) << c.style;
}

TEST(PenTest, WidthInDevicePixelsAtLeastOne) {
    EXPECT_EQ(penWidthOf("3"), 3);
    // The fraction is cut first and the minimum applied after it: 2.7 becomes 2, while 0.5 becomes
    // 0 and then 1.
    EXPECT_EQ(penWidthOf("2.7"), 2);
    EXPECT_EQ(penWidthOf(""), 1);
    EXPECT_EQ(penWidthOf("0"), 1);
    EXPECT_EQ(penWidthOf("0.5"), 1);
    EXPECT_EQ(penWidthOf("-4"), 1);
}

class ShapeTest : public FieldTest {
protected:
    // Param2 and Param3 mean different things by slot: the diameters of a circle (50), but the
    // second point of a frame (40) or line (45).
    void shape(int slot, const char* second, const char* third, const char* style = "", const char* width = "") {
        text(slot, FieldText::Param1) = style;
        text(slot, FieldText::Param2) = second;
        text(slot, FieldText::Param3) = third;
        text(slot, FieldText::Param4) = width;
        form.fields[slot].fieldFont[FieldFont::TextColour] = rgb(0, 0, 255);
    }
};

TEST_F(ShapeTest, CirclesHaveHalfTheirDiametersAsRadii) {
    shape(50, "200", "100", "strich", "3");
    drawField(context, FieldCopy{50}, DevicePoint{600, 600});
    // 200 tenths are 240 pixels, so the radius is 120 and the ellipse spans 480 to 720; right and
    // bottom get one pixel more.
    EXPECT_EQ(calls, (Lines{"textColour 0,0,255", "pen dashed 3 0,0,255", "ellipse 480,540,721,661"}));
}

TEST_F(ShapeTest, FramesReachOnePixelBeyondTheirSecondCorner) {
    shape(40, "600", "300", "punkt");
    drawField(context, FieldCopy{40}, DevicePoint{120, 120});
    // The second corner is a position, not a size: 600 * 1.2 + 1 = 721, without adding the first
    // corner's 120.
    EXPECT_EQ(calls, (Lines{"textColour 0,0,255", "pen dotted 1 0,0,255", "rectangle 120,120,721,361"}));
}

TEST_F(ShapeTest, SecondPointFollowsTheLabelAndTheCopy) {
    shape(45, "600", "100");
    text(45, FieldText::RepeatGapX) = "50";
    state.pitchX = 1000;
    drawField(context, FieldCopy{45, 1, 2, 2, 1}, DevicePoint{1380, 120});
    // 600 * 1.2 = 720, plus 1200 for the second label and 60 for the second copy, makes 1980.
    // Unlike a frame, a line gets no extra pixel.
    EXPECT_EQ(callsOf(calls, "line"), Lines{"line 1380,120,1980,120"});
}

TEST_F(ShapeTest, NeedsBothSecondValuesPositive) {
    for (const auto& [second, third] : {std::pair{"600", "0"}, std::pair{"", "100"}, std::pair{"-5", "100"}}) {
        calls.clear();
        shape(45, second, third);
        drawField(context, FieldCopy{45}, DevicePoint{120, 120});
        // The colour is set before the values are looked at, so it is logged even though neither
        // pen nor line follows.
        EXPECT_EQ(calls, Lines{"textColour 0,0,255"}) << second << " " << third;
    }
}

// Positions, sizes and angles far beyond any sheet reach the canvas as
// numbers it can still add to: device coordinates held within the limit,
// radii and text boxes added to them.
TEST_F(ShapeTest, ExtremeNumbersReachTheCanvasWithinItsBounds) {
    records.setField(1, 1, "Meier");
    const double positions[] = {1e308, -1e308, 99999999999.0, -99999999999.0, 0};
    const char* const sizes[] = {"1e308", "99999999999", "&H7FFFFFFF"};
    for (const double position : positions) {
        for (const char* size : sizes) {
            calls.clear();
            for (const int slot : {40, 45, 50}) {
                shape(slot, size, size, "", size);
                drawField(context, FieldCopy{slot}, DevicePoint{position, -position});
            }
            for (const char* alignment : {"links", "zentriert", "rechts"}) {
                text(1, FieldText::Alignment) = alignment;
                form.fields[1].fieldFont[FieldFont::Size] = parseNumber(size);
                form.fields[1].fieldFont[FieldFont::Angle] = -parseNumber(size);
                drawField(context, FieldCopy{1}, DevicePoint{position, position});
            }
            for (const std::string& call : calls) {
                // Everything but digits and minus signs becomes a blank, which leaves just the
                // numbers of the call to read.
                std::istringstream numbers(std::regex_replace(call, std::regex("[^-0-9]+"), " "));
                for (long long number = 0; numbers >> number;) {
                    // Twice the limit, because a radius or box edge may be added to a coordinate
                    // that already lies at it.
                    EXPECT_LE(std::llabs(number), 2 * DeviceCoordinateLimit) << call << " at " << position;
                }
            }
            // Nothing may be dropped for being extreme: three shapes with colour, pen and outline,
            // and three texts with font, colour and text.
            EXPECT_EQ(calls.size(), 3 * 3 + 3 * 3u) << size << " at " << position;
        }
    }
}

TEST_F(FieldTest, DrawsPicturesStretchedOrAtTheirOwnSize) {
    writeFile("logo.bmp", "BM");
    text(55, FieldText::Param1) = "logo.bmp";
    text(55, FieldText::Param2) = "333";
    text(55, FieldText::Param3) = "100";
    // A scale of its own for x shows that each axis uses its own: 333 * 1.25 = 416.25, cut to 416,
    // and 100 * 1.2 = 120.
    state.scale.pixelsPerTenthX = 1.25;
    drawField(context, FieldCopy{55}, DevicePoint{10, 20});
    // One size of 0 is enough to draw the picture at its own size, even with the other still set.
    text(55, FieldText::Param3) = "0";
    drawField(context, FieldCopy{55}, DevicePoint{10, 20});
    EXPECT_EQ(calls, (Lines{"bitmapStretched logo.bmp 10,20 416x120", "bitmap logo.bmp 10,20"}));
}

TEST_F(FieldTest, ReportsAMissingPictureByItsPath) {
    // The name exists but is no file, which calls for a different message than a missing one.
    std::filesystem::create_directory("ordner.bmp");
    const std::pair<const char*, const char*> cases[] = {
        {"bilder\\fehlt.bmp", "Datei bilder\\fehlt.bmp|nicht gefunden"},
        {"ordner.bmp", "Datei ordner.bmp|ist ein Ordner, keine Datei"},
    };
    for (const auto& [path, message] : cases) {
        ui.messageBoxes.clear();
        text(55, FieldText::Param1) = path;
        ui.answerMessageBox(1);
        drawField(context, FieldCopy{55}, DevicePoint{10, 20});
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text, message);
    }
    EXPECT_TRUE(calls.empty());
}

// Forms made on a system that ignores case name their files in any case,
// with backslashes; the files are found all the same.
TEST_F(FieldTest, FindsPicturesTextFilesAndSoundsWhateverTheCaseOfTheirPaths) {
    std::filesystem::create_directory("sub");
    writeFile("sub/red.bmp", "BM");
    writeFile("sub/brief.txt", "Zeile");
    writeFile("sub/klang.wav", "RIFF");
    text(55, FieldText::Param1) = "SUB\\RED.BMP";
    drawField(context, FieldCopy{55}, DevicePoint{10, 20});
    text(60, FieldText::Param1) = "Sub\\Brief.TXT";
    drawField(context, FieldCopy{60}, DevicePoint{10, 20});
    // A #Sound field plays its file and draws no text, so the text file's line stays the only text
    // below.
    records.setField(1, 1, "#Sound sub\\KLANG.wav");
    drawField(context, FieldCopy{1}, DevicePoint{10, 20});
    EXPECT_TRUE(ui.messageBoxes.empty());
    // The log shows the path as found on disk, not as the form spells it.
    EXPECT_EQ(callsOf(calls, "bitmap"), Lines{"bitmap sub/red.bmp 10,20"});
    EXPECT_EQ(drawnTexts(), Lines{"text 10,20 Zeile"});
    EXPECT_EQ(callsOf(calls, "playWave"), Lines{"playWave sub/klang.wav"});
}

}  // namespace
}  // namespace orv::testing
