#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "barcodes/barcode_encoder.h"
#include "barcodes/symbologies.h"
#include "fields/barcode_marker.h"
#include "fields/placeholders.h"
#include "print/field_drawing.h"
#include "print/preview.h"
#include "print_fixture.h"
#include "printouts/form_info.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

// Barcodes in text slots: the marker, its place among the placeholders,
// the symbol drawn as filled rectangles, and the message when a content
// cannot be encoded.

namespace orv::testing {
namespace {

using Lines = std::vector<std::string>;

const Symbology& kind(std::string_view name) { return *symbologyNamed(name); }

// takeBarcodeMarker changes its argument: the marker and whatever stands before it are removed and
// the content remains. Problems do not stop the parsing; the marker is still returned, and
// markerProblem names what is wrong with it, or gives an empty text.
TEST(BarcodeMarkerTest, TakesKindSizeAndContentOutOfTheText) {
    struct Case {
        const char* text;
        bool marked;
        const char* kind;
        double width;
        double height;  // as drawn
        const char* content;
        std::u8string_view problem;
    };
    // Sizes are in tenths of a millimetre, so 10000 is exactly the limit of 1000 mm and still
    // accepted. A missing height equals the width for the square kinds, even with "qr" in lower
    // case, and is 0 for the others. Only one blank after the parenthesis is dropped, so a second
    // one belongs to the content. The word Strichcode itself is matched by exact case, and an
    // unclosed marker keeps the whole text as content.
    const Case cases[] = {
        {"#Strichcode(EAN13,400,200) 4006381333931", true, "EAN13", 400, 200, "4006381333931", u8""},
        {"#Strichcode(qr,300) Kunde", true, "qr", 300, 300, "Kunde", u8""},
        {"#Strichcode( DataMatrix , 250 )x", true, "DataMatrix", 250, 250, "x", u8""},
        {"#Strichcode(Pdf417,500,120)", true, "Pdf417", 500, 120, "", u8""},
        {"#Strichcode(QR,300)  zwei Blanks", true, "QR", 300, 300, " zwei Blanks", u8""},
        {"vorn #Strichcode(CODE128,600,150) K-1", true, "CODE128", 600, 150, "K-1", u8""},
        {"#Strichcode(CODE128,600) K-1", true, "CODE128", 600, 0, "K-1", u8"Die Höhe fehlt."},
        {"#Strichcode(QR) K", true, "QR", 0, 0, "K", u8"Die Breite fehlt."},
        {"#Strichcode(QR,breit) K", true, "QR", 0, 0, "K", u8"Die Breite muss eine Zahl größer als 0 sein."},
        {"#Strichcode(QR,-5) K", true, "QR", -5, -5, "K", u8"Die Breite muss eine Zahl größer als 0 sein."},
        {"#Strichcode(QR,nan) K", true, "QR", 0, 0, "K", u8"Die Breite muss eine Zahl größer als 0 sein."},
        {"#Strichcode(QR,1e308) K", true, "QR", 1e308, 1e308, "K", u8"Die Breite darf höchstens 1000 mm sein."},
        {"#Strichcode(CODE128,99999999999,150) K", true, "CODE128", 99999999999, 150, "K",
         u8"Die Breite darf höchstens 1000 mm sein."},
        {"#Strichcode(CODE128,600,0) K", true, "CODE128", 600, 0, "K", u8"Die Höhe muss eine Zahl größer als 0 sein."},
        {"#Strichcode(CODE128,600,1e308) K", true, "CODE128", 600, 1e308, "K",
         u8"Die Höhe darf höchstens 1000 mm sein."},
        {"#Strichcode(CODE128,10000,10000) K", true, "CODE128", 10000, 10000, "K", u8""},
        {"#Strichcode(AZTEC,300) K", true, "AZTEC", 300, 0, "K", u8"Die Art „AZTEC“ ist unbekannt."},
        {"#Strichcode(,300) K", true, "", 300, 0, "K", u8"Die Art fehlt."},
        {"#Strichcode(QR,300) a #Strichcode(EAN13,400,200) b", true, "QR", 300, 300, "a #Strichcode(EAN13,400,200) b",
         u8"Ein Feld kann nur einen Strichcode tragen."},
        {"#Strichcode(EAN13,400,200 offen", true, "", 0, 0, "#Strichcode(EAN13,400,200 offen",
         u8"Die Klammer „)“ fehlt."},
        {"#strichcode(QR,300) x", false, "", 0, 0, "#strichcode(QR,300) x", u8""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const auto marker = takeBarcodeMarker(text);
        // Checked before the marker itself because it also holds for unmarked text, which must
        // come back unchanged.
        EXPECT_EQ(text, c.content) << c.text;
        ASSERT_EQ(marker.has_value(), c.marked) << c.text;
        if (!marker) continue;
        EXPECT_EQ(marker->kindName, c.kind) << c.text;
        EXPECT_EQ(marker->width, c.width) << c.text;
        // Asks symbolHeight instead of reading a height from the marker, since the square kinds
        // may leave it out.
        EXPECT_EQ(symbolHeight(*marker), c.height) << c.text;
        EXPECT_EQ(markerProblem(*marker), cp1252(c.problem)) << c.text;
    }
}

TEST(BarcodeEncoderTest, NumberingCodesTakeTheirNumberWithOrWithoutTheCheckDigit) {
    const BarcodeEncoding withCheck = encodeBarcode(kind("EAN13"), "4006381333931", false);
    const BarcodeEncoding withoutCheck = encodeBarcode(kind("EAN13"), "400638133393", false);
    ASSERT_TRUE(withCheck.symbol && withoutCheck.symbol);
    EXPECT_EQ(withCheck.symbol->modulesAcross, 95);
    EXPECT_EQ(withCheck.symbol->bars.size(), withoutCheck.symbol->bars.size());
    std::vector<std::string> digits;
    for (const SymbolDigits& group : withCheck.symbol->digits) digits.push_back(group.text);
    EXPECT_EQ(digits, (Lines{"4", "006381", "333931"}));
    EXPECT_EQ(withCheck.symbol->digits.front().alignment, TextAlignment::Right);  // left of the bars
    EXPECT_LT(withCheck.symbol->digits.front().x, 0);

    const BarcodeEncoding ean8 = encodeBarcode(kind("EAN8"), "40063812", false);
    ASSERT_TRUE(ean8.symbol);
    EXPECT_EQ(ean8.symbol->modulesAcross, 67);
    EXPECT_TRUE(encodeBarcode(kind("UPCA"), "036000291452", false).symbol);
    EXPECT_TRUE(encodeBarcode(kind("ITF14"), "15400141288763", false).symbol);
    EXPECT_TRUE(encodeBarcode(kind("GS1-128"), "[01]04006381333931[10]ABC", false).symbol);
    EXPECT_TRUE(encodeBarcode(kind("GS1-128"), "(01)04006381333931", false).symbol);
}

// Each kind's row says what its symbols are: a marker finds it by its name
// in any case, and a content its rules allow encodes as the row says.
TEST(SymbologyTableTest, EveryKindEncodesAsItsRowSays) {
    std::vector<std::string_view> names;
    for (const Symbology& kind : symbologies()) {
        const std::string name(kind.markerName);
        names.push_back(kind.markerName);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(symbologyNamed(lower), &kind) << name;
        std::string text = "#Strichcode(" + lower + ",400,200) x";
        const auto marker = takeBarcodeMarker(text);
        ASSERT_TRUE(marker) << name;
        EXPECT_EQ(marker->symbology, &kind) << name;

        EXPECT_EQ(kind.digitCount > 0, kind.checkDigit != CheckDigit::None) << name;
        EXPECT_GT(kind.sizes.minimumModule, 0) << name;
        EXPECT_EQ(kind.sizes.minimumBarHeight > 0, !kind.twoDimensional) << name;
        EXPECT_TRUE(kind.twoDimensional || kind.sizes.mostDistortion == 0) << name;
        EXPECT_FALSE(kind.shownName.empty()) << name;

        // Zeros carry the check digit 0.
        const std::string content = kind.digitCount > 0 ? std::string(kind.digitCount, '0')
                                    : kind.gs1Data      ? std::string("(01)04006381333931")
                                                        : std::string("K-1001");
        const BarcodeEncoding encoding = encodeBarcode(kind, content, true);
        ASSERT_TRUE(encoding.symbol) << name << ": " << encoding.problem;
        EXPECT_EQ(encoding.symbol->rows > 1, kind.twoDimensional) << name;
        EXPECT_EQ(!encoding.symbol->digits.empty(), kind.digitsBelow) << name;
        if (kind.capitalsOnly) {
            EXPECT_FALSE(encodeBarcode(kind, "k-1001", true).symbol) << name;
        }
        if (kind.digitCount > 0) {
            EXPECT_TRUE(encodeBarcode(kind, std::string(kind.digitCount - 1, '0'), true).symbol) << name;
            EXPECT_FALSE(encodeBarcode(kind, std::string(kind.digitCount - 1, '0') + "1", true).symbol) << name;
        }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two kinds of one name";
}

TEST(BarcodeEncoderTest, MatrixCodesAreSquareAndStartAtTheirCorner) {
    for (const char* name : {"QR", "DATAMATRIX"}) {
        const BarcodeEncoding encoding = encodeBarcode(kind(name), cp1252(u8"Bäckerei Sonnenkorn"), true);
        ASSERT_TRUE(encoding.symbol);
        const EncodedSymbol& symbol = *encoding.symbol;
        EXPECT_EQ(symbol.width, symbol.height);
        EXPECT_TRUE(symbol.digits.empty());
        double left = symbol.width, top = symbol.height;
        for (const SymbolBar& bar : symbol.bars) {
            left = std::min(left, bar.x);
            top = std::min(top, bar.y);
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(top, 0);
    }
}

// Slot 20 at 1.2 pixels per tenth of a millimetre, placed at (100, 200)
// device pixels; slots 1 to 19 designated "F1" to "F19".
class BarcodeFieldTest : public FieldTest {
protected:
    // Gives every editable slot k the designation "Fk" and the value "wertk" in record 1, so "#F1"
    // in a text turns into "wert1" and a result shows at once which slot it came from. Tests that
    // change a designation have to restore it themselves if later steps in the same test depend on
    // it.
    BarcodeFieldTest() {
        records.recordCount = 1;
        records.rebuildVisibleList();
        for (int k = 1; k <= EditableFieldCount; ++k) {
            text(k, FieldText::Designation) = "F" + std::to_string(k);
            records.setField(1, k, "wert" + std::to_string(k));
        }
    }

    FinishedText finish(const std::string& source) {
        text(20, FieldText::Param1) = source;
        return buildFieldText(context.fieldSources(), 20);
    }
    void draw(const std::string& source) {
        text(20, FieldText::Param1) = source;
        drawField(context, FieldCopy{20}, at);
    }
    // The box around every fill, "left,top,right,bottom".
    std::string filledBox() const {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        for (const std::string& fill : callsOf(calls, "fill")) {
            int l = 0, t = 0, r = 0, b = 0;
            std::sscanf(fill.c_str(), "fill %d,%d,%d,%d", &l, &t, &r, &b);
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        }
        return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
               std::to_string(bottom);
    }

    const DevicePoint at{100, 200};
};

TEST_F(BarcodeFieldTest, TheMarkerLeavesTheDesignationsToTheContent) {
    const FinishedText article = finish("#Strichcode(EAN13,400,200) #F1");
    ASSERT_TRUE(article.barcode);
    EXPECT_EQ(article.text, "wert1");

    // The "#" of an empty designation would take the marker's.
    text(1, FieldText::Designation) = "";
    const FinishedText customer = finish("#Strichcode(QR,300) Nr. #Nummer");
    ASSERT_TRUE(customer.barcode);
    EXPECT_EQ(customer.barcode->kindName, "QR");
    EXPECT_EQ(customer.text, "Nr. 1");

    // Nor can a designation of the marker's own name.
    text(1, FieldText::Designation) = "F1";
    text(2, FieldText::Designation) = "Strichcode";
    const FinishedText named = finish("#Strichcode(CODE128,600,150) #Strichcode");
    ASSERT_TRUE(named.barcode);
    EXPECT_EQ(named.barcode->kindName, "CODE128");
    EXPECT_EQ(named.text, "wert2");

    EXPECT_EQ(finish("#Strichcode(EAN13,400,200) 4006381333931").text, "4006381333931");
    EXPECT_EQ(state.fieldValue[20], 4006381333931.0);

    // A data slot whose text before the value is the marker encodes the value.
    text(1, FieldText::Param1) = "#Strichcode(CODE128,600,150)";
    const FinishedText value = buildFieldText(context.fieldSources(), 1);
    ASSERT_TRUE(value.barcode);
    EXPECT_EQ(value.text, "wert1");

    // A "#" of the content's own is kept from an empty designation, which
    // still takes it in plain text; named ones are replaced.
    text(3, FieldText::Designation) = "";
    records.setField(1, 1, "https://example.de/a#b");
    EXPECT_EQ(buildFieldText(context.fieldSources(), 1).text, "https://example.de/a#b");
    EXPECT_EQ(finish("#Strichcode(QR,300) #F1 Nr.#5").text, "https://example.de/a#b Nr.#5");
    EXPECT_EQ(finish("#F1 Nr.#5").text, "https://example.de/awert3b Nr.#5");
    text(2, FieldText::Designation) = "F2";
    const FinishedText two = finish("#Strichcode(CODE128,600,150) #F2 #Strichcode(QR,300) #F4");
    ASSERT_TRUE(two.barcode);
    EXPECT_EQ(two.text, "wert2 #Strichcode(QR,300) wert4");

    EXPECT_FALSE(finish("ohne Strichcode").barcode);
}

TEST_F(BarcodeFieldTest, DrawsBarsInTheSlotsColourAtTheFieldsSize) {
    // The lowest byte of the colour number is the red part, so 255 is logged as "255,0,0".
    form.fields[20].fieldFont[FieldFont::TextColour] = 255;  // red
    draw("#Strichcode(CODE128,600,150) K-1001");
    const Lines fills = callsOf(calls, "fill");
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(
        std::all_of(fills.begin(), fills.end(), [](const std::string& fill) { return fill.ends_with(" 255,0,0"); }));
    // 60 by 15 mm from the field's position; no text.
    EXPECT_EQ(filledBox(), "100,200,820,380");
    EXPECT_TRUE(callsOf(calls, "text").empty());

    // filledBox joins all fills in the log. Without clearing it, the code from before would
    // stretch the box of the square one to "100,200,820,560".
    calls.clear();
    draw("#Strichcode(QR,300) Kunde");
    EXPECT_EQ(filledBox(), "100,200,460,560");  // square
}

TEST_F(BarcodeFieldTest, EanShowsItsDigitsBelowTheBarsInTheSlotsFont) {
    canvas.measuresTexts = true;
    draw("#Strichcode(EAN13,400,200) 4006381333931");
    EXPECT_EQ(calls.front(), "font Arial 63");
    // The first digit stands before the bars, ending left of them, and
    // begins at the slot's position: 25 pixels wide in the digits' font.
    EXPECT_EQ(filledBox(), "150,200,630,440");
    EXPECT_TRUE(callsOf(calls, "text").empty());
    const Lines texts = callsOf(calls, "textRect");
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(canvas.fonts[1].height, 50);
    EXPECT_EQ(texts[0], "textRect right 0,440,125,5440 4");
    EXPECT_TRUE(texts[1].starts_with("textRect centred 0,440,")) << texts[1];
    EXPECT_TRUE(texts[1].ends_with(" 006381"));
    EXPECT_TRUE(texts[2].ends_with(" 333931"));
    // The slot's font comes back for what follows.
    ASSERT_EQ(canvas.fonts.size(), 3u);
    EXPECT_EQ(canvas.fonts[2].height, 63);
}

// Turned or large, the slot's font gives the digits its face only: upright,
// and no higher than the ten modules the symbol leaves them.
TEST_F(BarcodeFieldTest, EanDigitsStandUprightInTheRoomOfTheSymbol) {
    // The angle is in tenths of a degree, so the slot's text would run vertically. Both settings
    // are chosen so that a digit font copied from the slot unchanged would be turned and too high.
    form.fields[20].fieldFont[FieldFont::Angle] = 900;
    form.fields[20].fieldFont[FieldFont::Size] = 300;
    draw("#Strichcode(UPCA,400,200) 036000291452");
    ASSERT_EQ(canvas.fonts.size(), 3u);
    EXPECT_EQ(canvas.fonts[0].escapement, 900);
    EXPECT_EQ(canvas.fonts[1].escapement, 0);
    EXPECT_EQ(canvas.fonts[1].orientation, 0);
    // 480 pixels over 95 modules are 5.05 a module, ten of them 50.5, and the fraction is dropped.
    EXPECT_EQ(canvas.fonts[1].height, 50);  // ten modules: 400 * 1.2 / 95 * 10
    EXPECT_EQ(canvas.fonts[2].escapement, 900);
    EXPECT_EQ(callsOf(calls, "text").size(), 1u);  // the last digit, after the bars
}

// At coarse resolutions every module is the same whole number of pixels,
// never so many that the symbol grows more than a tenth beyond the size
// it was given (into the next label); where modules are wide they keep their
// exact places.
TEST_F(BarcodeFieldTest, NarrowModulesAreWholeDevicePixels) {
    struct Case {
        double pixelsPerTenth;
        const char* box;
        int module;  // every bar a multiple of it; 0: exact places
    };
    const Case cases[] = {
        // The bars begin right of where the leading digit ends.
        {0.28, "105,200,200,256", 1},  // 72 dpi: 1.18 pixels a module
        {0.39, "105,200,200,278", 1},  // 100 dpi: 1.64
        {0.59, "110,200,300,318", 2},  // 150 dpi: 2.48
        {1.18, "124,200,596,436", 0},  // 300 dpi: 4.97
    };
    for (const Case& c : cases) {
        calls.clear();
        state.scale = DeviceScale{c.pixelsPerTenth, c.pixelsPerTenth, 3600, 0, 0};
        draw("#Strichcode(EAN13,400,200) 4006381333931");
        EXPECT_EQ(filledBox(), c.box) << c.pixelsPerTenth;
        int left = 0, top = 0, right = 0, bottom = 0;
        std::sscanf(c.box, "%d,%d,%d,%d", &left, &top, &right, &bottom);
        EXPECT_LE(right - left, 400 * c.pixelsPerTenth * 1.1) << c.pixelsPerTenth;
        if (c.module == 0) continue;
        for (const std::string& fill : callsOf(calls, "fill")) {
            int l = 0, t = 0, r = 0, b = 0;
            std::sscanf(fill.c_str(), "fill %d,%d,%d,%d", &l, &t, &r, &b);
            EXPECT_EQ((r - l) % c.module, 0) << c.pixelsPerTenth << ": " << fill;
        }
    }
}

TEST_F(BarcodeFieldTest, WhatCannotBeEncodedIsReportedAndPrintedAsText) {
    struct Case {
        std::string source;
        std::u8string_view message;
        std::string printed;
    };
    const std::string longText(300, 'x');
    const Case cases[] = {
        {"#Strichcode(EAN13,400,200) 4006381333932",
         u8"Der Strichcode EAN13 4006381333932|kann nicht erzeugt werden:|Die Prüfziffer ist falsch, richtig wäre 1.",
         "text 100,200 4006381333932"},
        {"#Strichcode(ean13,400,200) 40063813339A",
         u8"Der Strichcode ean13 40063813339A|kann nicht erzeugt werden:|Nur Ziffern sind erlaubt.",
         "text 100,200 40063813339A"},
        {"#Strichcode(EAN8,300,200) 123",
         u8"Der Strichcode EAN8 123|kann nicht erzeugt werden:|Es sind 7 oder 8 Ziffern nötig.", "text 100,200 123"},
        {cp1252(u8"#Strichcode(CODE128,600,150) 5 €"),
         u8"Der Strichcode CODE128 5 €|kann nicht erzeugt werden:|Der Inhalt enthält Zeichen, die diese Art nicht "
         u8"darstellen kann.",
         "text 100,200 5 \x80"},
        {"#Strichcode(CODE128,600) #F1", u8"Der Strichcode CODE128 wert1|kann nicht erzeugt werden:|Die Höhe fehlt.",
         "text 100,200 wert1"},
        {"#Strichcode(QR,100) " + longText,
         u8"Der Strichcode QR xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...|kann nicht erzeugt werden:|Der Inhalt ist "
         u8"zu lang für die Breite.",
         "text 100,200 " + longText},
        {"#Strichcode(QR,1e308) riesig",
         u8"Der Strichcode QR riesig|kann nicht erzeugt werden:|Die Breite darf höchstens 1000 mm sein.",
         "text 100,200 riesig"},
        {"#Strichcode(QR,300,5) flach",
         u8"Der Strichcode QR flach|kann nicht erzeugt werden:|Der Inhalt ist zu lang für die Höhe.",
         "text 100,200 flach"},
        {"#Strichcode(QR,300,60) gestaucht",
         u8"Der Strichcode QR gestaucht|kann nicht erzeugt werden:|Ein QR-Code ist quadratisch: die Höhe weglassen "
         u8"oder gleich der Breite angeben.",
         "text 100,200 gestaucht"},
        {"#Strichcode(|QR,300) x", u8"Der Strichcode ¦QR x|kann nicht erzeugt werden:|Die Art „¦QR“ ist unbekannt.",
         "text 100,200 x"},
        {"#Strichcode(PDF417,600,10) flach",
         u8"Der Strichcode PDF417 flach|kann nicht erzeugt werden:|Der Inhalt ist zu lang für die Höhe.",
         "text 100,200 flach"},
        {"#Strichcode(EAN13,400,49) 4006381333931",
         u8"Der Strichcode EAN13 4006381333931|kann nicht erzeugt werden:|Die Höhe muss mindestens 5 mm sein.",
         "text 100,200 4006381333931"},
        {"#Strichcode(CODE39,600,150) klein",
         u8"Der Strichcode CODE39 klein|kann nicht erzeugt werden:|Code 39 kennt keine Kleinbuchstaben.",
         "text 100,200 klein"},
        {"#Strichcode(GS1-128,600,150) 0104006381333931",
         u8"Der Strichcode GS1-128 0104006381333931|kann nicht erzeugt werden:|Der Inhalt muss mit einem "
         u8"Datenbezeichner in Klammern beginnen, etwa (01).",
         "text 100,200 0104006381333931"},
        {"#Strichcode(GS1-128,600,150) (01)123",
         u8"Der Strichcode GS1-128 (01)123|kann nicht erzeugt werden:|Die Daten zu (01) haben die falsche Länge.",
         "text 100,200 (01)123"},
        {"#Strichcode(GS1-128,600,150) [01]04006381333932",
         u8"Der Strichcode GS1-128 [01]04006381333932|kann nicht erzeugt werden:|Die Prüfziffer in (01) ist falsch.",
         "text 100,200 [01]04006381333932"},
        {"#Strichcode(,300) z", u8"Der Strichcode z|kann nicht erzeugt werden:|Die Art fehlt.", "text 100,200 z"},
        {"#Strichcode(EAN13,400,200) 12|34",
         u8"Der Strichcode EAN13 12¦34|kann nicht erzeugt werden:|Nur Ziffern sind "
         u8"erlaubt.",
         "text 100,200 12|34"},
        {"#Strichcode(QR,300 #F1",
         u8"Der Strichcode #Strichcode(QR,300 wert1|kann nicht erzeugt werden:|Die Klammer „)“ fehlt.",
         "text 100,200 #Strichcode(QR,300 wert1"},
        {"#Strichcode(QR,300) #F1 #Strichcode(QR,300) #F2",
         u8"Der Strichcode QR wert1 #Strichcode(QR,300) wert2|kann nicht erzeugt werden:|Ein Feld kann nur einen "
         u8"Strichcode tragen.",
         "text 100,200 wert1 #Strichcode(QR,300) wert2"},
        {"#Strichcode(PDF417,600) ", u8"", ""},  // nothing to encode: nothing drawn, nothing said
    };
    for (const Case& c : cases) {
        calls.clear();
        ui.messageBoxes.clear();
        state.barcodeReports.startRun();
        if (!c.message.empty()) ui.answerMessageBox(1);
        draw(c.source);
        EXPECT_TRUE(callsOf(calls, "fill").empty()) << c.source;
        EXPECT_EQ(callsOf(calls, "text"), c.printed.empty() ? Lines{} : Lines{c.printed}) << c.source;
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messageBoxes.empty()) << c.source;
            continue;
        }
        ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.source;
        EXPECT_EQ(ui.messageBoxes[0].text, cp1252(c.message));
        EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    }
}

// Every label of a run with a wrong check digit: one message per run and
// slot, in print runs and in the preview, whose redraws are no new run.
class BarcodeRunTest : public PrintJobTest {
protected:
    // Three records on a sheet of three labels, each label with two slots that carry the same
    // wrong check digit. That makes six barcodes that cannot be drawn, but only two slots to
    // report.
    BarcodeRunTest() {
        fillRecords(3);
        form.settings[FormSetting::LabelWidth] = "700";
        form.settings[FormSetting::LabelHeight] = "370";
        form.settings[FormSetting::CountAcross] = "3";
        form.settings[FormSetting::CountDown] = "1";
        for (int slot : {20, 21}) {
            place(slot, "50", slot == 20 ? "50" : "200");
            text(slot, FieldText::Param1) = "#Strichcode(EAN13,400,100) 4006381333932";
        }
    }
    std::size_t messages() const { return ui.messageBoxes.size(); }
};

TEST_F(BarcodeRunTest, ReportsOncePerRunAndSlot) {
    // Two runs with two slots each need four answers.
    for (int answer = 0; answer < 4; ++answer) ui.answerMessageBox(1);
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    EXPECT_EQ(messages(), 2u);
    EXPECT_EQ(drawnTexts().size(), 6u);  // every label shows the number as text
    // A second print run starts with nothing remembered, so both slots are reported again.
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    EXPECT_EQ(messages(), 4u);
}

// Opening draws and reports both slots, a redraw adds nothing, and opening again after closing
// counts as new: 2, 2 and then 4 messages.
TEST_F(BarcodeRunTest, ThePreviewReportsWhenItOpensNotAtEveryRedraw) {
    for (int answer = 0; answer < 4; ++answer) ui.answerMessageBox(1);
    Preview preview(ui, printing, engine, form);
    preview.openPreview();
    preview.redrawPreview();
    EXPECT_EQ(messages(), 2u);
    preview.closePreview();
    preview.openPreview();
    EXPECT_EQ(messages(), 4u);
}

// "Anzeigen" in an open preview: what the user changed is told, what he
// was told already is not.
TEST_F(BarcodeRunTest, ThePreviewTellsWhatChangedAtEveryDrawingAskedFor) {
    for (int answer = 0; answer < 4; ++answer) ui.answerMessageBox(1);
    Preview preview(ui, printing, engine, form);
    preview.openPreview();
    ASSERT_EQ(messages(), 2u);
    preview.openOrRaise();
    EXPECT_EQ(messages(), 2u);
    // Only slot 20 gets a different problem. Slot 21 still has the one already reported, so the
    // count rises by one and not by two.
    text(20, FieldText::Param1) = "#Strichcode(QR,1e308) K";
    preview.openOrRaise();
    ASSERT_EQ(messages(), 3u);
    EXPECT_TRUE(ui.messageBoxes.back().text.ends_with("1000 mm sein."));
    preview.redrawPreview();
    // Mended and broken again: told again.
    text(20, FieldText::Param1) = "#Strichcode(QR,300) K";
    // This drawing succeeds and says nothing, but it clears what was remembered for slot 20. The
    // same width error is therefore reported a second time below, which makes four messages in
    // all.
    preview.openOrRaise();
    text(20, FieldText::Param1) = "#Strichcode(QR,1e308) K";
    preview.openOrRaise();
    EXPECT_EQ(messages(), 4u);
}

// The form info prints the definition of a slot and not its result. The marker appears word for
// word, once for each of the two slots, and the wrong check digit is not reported because nothing
// is encoded.
TEST_F(BarcodeRunTest, TheFormInfoListsTheMarkerAsText) {
    ASSERT_EQ(printFormInfo(engine, form), PrintOutcome::Printed);
    EXPECT_TRUE(callsOf(calls, "fill").empty());
    const Lines texts = callsOf(calls, "text");
    EXPECT_EQ(std::count_if(
                  texts.begin(), texts.end(),
                  [](const std::string& line) { return line.ends_with(" #Strichcode(EAN13,400,100) 4006381333932"); }),
              2);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// The modules of a symbol, row by row, '#' for a dark one: a module is dark
// when its centre lies in one of the rectangles, given as left, top, right,
// bottom from the symbol's corner in units of module size.
using Rectangle = std::array<double, 4>;
// Turns rectangles of any scale into the same kind of picture, so a symbol drawn in pixels can be
// compared with the encoder's own units. Testing the centre of a module leaves room for rounding:
// at 5.7 pixels a module, column 2 is tested at 14.25, and an edge that is off by less than half a
// module does not change the result.
Lines moduleRows(const std::vector<Rectangle>& rectangles, double module, int modules) {
    const auto size = static_cast<std::size_t>(modules);
    Lines rows(size, std::string(size, '.'));
    for (std::size_t row = 0; row < size; ++row) {
        for (std::size_t column = 0; column < size; ++column) {
            const double x = (static_cast<double>(column) + 0.5) * module;
            const double y = (static_cast<double>(row) + 0.5) * module;
            for (const Rectangle& r : rectangles) {
                if (x > r[0] && x < r[2] && y > r[1] && y < r[3]) rows[row][column] = '#';
            }
        }
    }
    return rows;
}

// The fills of a device log, from the corner at (left, top) device pixels.
// Whole pixels or, on a screen, exact ones.
std::vector<Rectangle> fillsFrom(const Lines& log, int left, int top) {
    std::vector<Rectangle> rectangles;
    for (const std::string_view word : {"fill", "fillExact"}) {
        for (const std::string& fill : callsOf(log, word)) {
            double l = 0, t = 0, r = 0, b = 0;
            std::sscanf(fill.c_str() + word.size(), " %lf,%lf,%lf,%lf", &l, &t, &r, &b);
            rectangles.push_back({l - left, t - top, r - left, b - top});
        }
    }
    return rectangles;
}

// A screen shades the pixels an edge falls into: there every module has its
// exact size whatever the resolution, so the symbol is as wide as it prints.
TEST_F(BarcodeFieldTest, OnAScreenEveryModuleHasItsExactSize) {
    DeviceCaps screen = printing.caps;
    screen.shadesPartialPixels = true;
    RecordingCanvas shading(screen, calls);
    state.output = &shading;
    state.scale = DeviceScale{0.378, 0.378, 3600, 0, 0};  // 96 dpi
    draw("#Strichcode(QR,200) Kunde");
    EXPECT_TRUE(callsOf(calls, "fill").empty());
    const std::vector<Rectangle> modules = fillsFrom(calls, 100, 200);
    ASSERT_FALSE(modules.empty());
    double right = 0;
    for (const Rectangle& module : modules) right = std::max(right, module[2]);
    EXPECT_DOUBLE_EQ(right, 200 * 0.378);  // 20 mm, not whole pixels' 15 mm
    // Rows of modules meet on whole pixels: two shaded edges in one pixel
    // would leave a grey seam across the dark modules above and below.
    double bottom = 0;
    for (const Rectangle& module : modules) {
        EXPECT_EQ(module[1], std::round(module[1]));
        EXPECT_EQ(module[3], std::round(module[3]));
        bottom = std::max(bottom, module[3]);
    }
    EXPECT_NEAR(bottom, 200 * 0.378, 0.5);
    state.output = &canvas;
}

// A user's fixed text "#Strichcode(QR,300) #Kunde" at 10 mm, 10 mm: the
// preview and the print from the print dialog both draw the QR code of the
// record's field "Kunde", module for module, 30 mm square from the slot's
// position, and no text.
class CustomerCodeTest : public ProgramTest {
protected:
    CustomerCodeTest() {
        FormModel& form = program.form;
        // Every slot designated: an empty designation would take the "#".
        for (int k = 1; k <= EditableFieldCount; ++k) {
            form.fields[k].fieldText[FieldText::Designation] = k == 3 ? "Kunde" : "F" + std::to_string(k);
        }
        form.fields[20].fieldText[FieldText::Param1] = "#Strichcode(QR,300) #Kunde";
        form.fields[20].fieldText[FieldText::PosX] = "100";
        form.fields[20].fieldText[FieldText::PosY] = "100";
        form.fields[20].fieldText[FieldText::PrintOnce] = "aus";
        fillRecords(1);
        program.records.setField(1, 3, "K-1001");
        showPosition(1);

        const BarcodeEncoding encoding = encodeBarcode(kind("QR"), "K-1001", true);
        EXPECT_TRUE(encoding.symbol);
        if (!encoding.symbol) return;
        const EncodedSymbol& symbol = *encoding.symbol;
        modules = symbol.modulesAcross;
        std::vector<Rectangle> bars;
        for (const SymbolBar& bar : symbol.bars) bars.push_back({bar.x, bar.y, bar.x + bar.width, bar.y + bar.height});
        expected = moduleRows(bars, symbol.width / modules, modules);
    }

    int modules = 0;
    Lines expected;
};

TEST_F(CustomerCodeTest, ThePreviewAndThePrintShowTheRecordsQrCode) {
    ASSERT_GT(modules, 0);
    // Goes through the button and the event queue like a user, so the drawing exists only after
    // the program has run until idle.
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    // 0.4 pixels per tenth of a millimetre: 120 pixels from (40, 40).
    const Lines& preview = ui.windows.at(PreviewWindowNumber).drawing;
    // The rows do not depend on the scale, so one expected picture serves the preview at 0.4 and
    // the print at 1.2 pixels.
    EXPECT_EQ(moduleRows(fillsFrom(preview, 40, 40), 120.0 / modules, modules), expected);
    EXPECT_TRUE(callsOf(preview, "text").empty());

    ui.pressButton(DataDialogNumber, DataControl::Print);
    ui.runUntilIdle();
    // The print dialog must have appeared exactly once; the fills read below come from the job it
    // started.
    ASSERT_EQ(callsOf(deviceLog, "printDialog").size(), 1u);
    // 1.2 pixels per tenth of a millimetre: 360 pixels from (120, 120).
    EXPECT_EQ(moduleRows(fillsFrom(deviceLog, 120, 120), 360.0 / modules, modules), expected);
    // Text here would mean that the program had fallen back to printing the content because the
    // code could not be made.
    EXPECT_TRUE(callsOf(deviceLog, "text").empty());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

}  // namespace
}  // namespace orv::testing
