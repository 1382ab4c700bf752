/*
 * Checks the printed list of the form's settings and slots from two sides. The FormInfoTest cases
 * drive the whole program through its dialogs and read back deviceLog, the ordered text record of
 * what was asked of the printer; textsOn and slotsBySheet cut that record into lines and slot
 * blocks. The PrinterListingTest cases drive PrinterListing alone on a RecordingCanvas to pin down
 * its scaling and its page feed. Expected coordinates are device pixels, so they hold only for the
 * scale of the printer in use.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fakes/recording_canvas.h"
#include "printouts/form_info.h"
#include "printouts/printer_listing.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using Texts = std::vector<std::string>;

// The texts drawn on the line at device y, left to right.
Texts textsOn(const std::vector<std::string>& sheet, int y) {
    Texts texts;
    const std::string marker = "," + std::to_string(y) + " ";
    for (const std::string& call : callsOf(sheet, "text")) {
        if (call.find(marker) == call.find(',')) texts.push_back(call);
    }
    return texts;
}

// The slot number and type of every slot block, sheet by sheet.
std::vector<std::vector<std::string>> slotsBySheet(const std::vector<std::string>& log) {
    std::vector<std::vector<std::string>> sheets;
    for (const auto& sheet : sheetsOf(log)) {
        const Texts texts = callsOf(sheet, "text");
        std::vector<std::string> slots;
        // A slot block opens with four texts: the number's label, the number, the type's label,
        // the type. The bound i + 3 keeps both reads inside the sheet.
        for (std::size_t i = 0; i + 3 < texts.size(); ++i) {
            if (texts[i].ends_with(" Datensatznummer")) {
                // Only what follows the last space is kept, so "text 360,241 1" and "text 720,241
                // Edit" become "1 Edit". This works for values of a single word.
                slots.push_back(texts[i + 1].substr(texts[i + 1].rfind(' ') + 1) + " " +
                                texts[i + 3].substr(texts[i + 3].rfind(' ') + 1));
            }
        }
        // A sheet without slots still adds an empty entry, so that positions in the result stay
        // sheet positions.
        sheets.push_back(slots);
    }
    return sheets;
}

// "Infodruck" of the form dialog, opened from the data dialog, on a printer
// of 1.2 pixels per tenth of a millimetre.
class FormInfoTest : public ProgramTest {
protected:
    // Each case starts with the form dialog already open, so that its controls can be typed into
    // at once.
    FormInfoTest() {
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.runUntilIdle();
    }

    void pressInfodruck() {
        ui.pressButton(FormDialogNumber, FormControl::FormInfo);
        ui.runUntilIdle();
    }
};

TEST_F(FormInfoTest, ListsWhatTheDialogShowsInItsColumns) {
    ui.type(FormDialogNumber, FormControl::settingEdit(FormSetting::CalibrationX), "15");
    ui.type(FormDialogNumber, FormControl::Designation, "Kunde");
    ui.type(FormDialogNumber, FormControl::PosX, "250");
    ui.type(FormDialogNumber, FormControl::PosY, "120");
    ui.type(FormDialogNumber, FormControl::Param1, "Nr. ");
    ui.type(FormDialogNumber, FormControl::Angle, "900");
    pressInfodruck();

    // The first three entries are read by index below, so a shorter log has to stop the test here.
    ASSERT_GE(deviceLog.size(), 3u);
    EXPECT_EQ((Texts{deviceLog[0], deviceLog[1], deviceLog[2]}),
              (Texts{"defaultPrinter", "startDocument K&M", "font Arial 26"}));
    const auto sheet = sheetsOf(deviceLog).front();
    EXPECT_EQ(textsOn(sheet, 1), Texts{u8"text 120,1 Info über das Formular "_cp1252});
    // Labels stand at 100, 400, 700 tenths of a millimetre and so on, times 1.2: 120, 480, 840.
    // Each value stands 200 tenths, or 240 pixels, right of its label. A setting left empty is
    // still drawn, as an empty text.
    EXPECT_EQ(
        textsOn(sheet, 109),
        (Texts{"text 120,109 x - Kalibrierung", "text 360,109 15", "text 480,109 y - Kalibrierung", "text 720,109 ",
               "text 840,109 Startpunk x", "text 1080,109 ", "text 1200,109 Startpunkt y", "text 1440,109 ",
               "text 1560,109 Zeilenabstand", "text 1800,109 ", "text 1920,109 Listenausgabe", "text 2160,109 aus"}));
    const Texts settings2 = textsOn(sheet, 193);
    // Six pairs of label and value make twelve texts, with labels at the even positions; the
    // assertion guards the two indices read next.
    ASSERT_EQ(settings2.size(), 12u);
    EXPECT_EQ(settings2[2], u8"text 480,193 Etikettenhöhe"_cp1252);
    EXPECT_EQ(settings2[10], "text 1920,193 Etikettenabstand s.");
    // No slot was picked before typing, and the entries turn up in slot 1.
    EXPECT_EQ(textsOn(sheet, 241), (Texts{"text 120,241 Datensatznummer", "text 360,241 1", "text 480,241 Datensatztyp",
                                          "text 720,241 Edit", "text 840,241 Bezeichnung", "text 1080,241 Kunde"}));
    EXPECT_EQ(textsOn(sheet, 289),
              (Texts{"text 120,289 x - Position", "text 360,289 250", "text 480,289 y - Position", "text 720,289 120",
                     "text 840,289 Anzahl waagerecht", "text 1080,289 ", "text 1200,289 Anzahl senkrecht",
                     "text 1440,289 ", "text 1560,289 Abstand waagerecht", "text 1800,289 ",
                     "text 1920,289 Abstand senkrecht", "text 2160,289 "}));
    // Parameter 1 takes the room of two pairs: the next label stands at 840 instead of 480, and
    // from there the usual step of 360 pixels applies.
    EXPECT_EQ(textsOn(sheet, 337),
              (Texts{"text 120,337 Parameter 1", "text 360,337 Nr. ", "text 840,337 Parameter 2", "text 1080,337 ",
                     "text 1200,337 Parameter 3", "text 1440,337 ", "text 1560,337 Parameter 4", "text 1800,337 "}));
    // The size in tenths of a point and the angle as the font slot holds it.
    EXPECT_EQ(
        textsOn(sheet, 385),
        (Texts{"text 120,385 Ausrichtung", "text 360,385 links", "text 480,385 Einmaliger Druck", "text 720,385 aus",
               "text 840,385 Schriftart", "text 1080,385 Arial", u8"text 1200,385 Schriftgröße"_cp1252,
               "text 1440,385 140", "text 1560,385 Schriftwinkel", "text 1800,385 900"}));
    // Slot 2 follows 7 mm below row D.
    EXPECT_EQ(textsOn(sheet, 517).at(1), "text 360,517 2");

    EXPECT_EQ((Texts{deviceLog.end() - 3, deviceLog.end()}), (Texts{"defaultFont", "endPage", "endDocument"}));
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));  // the status window is closed again
}

TEST_F(FormInfoTest, ListsEverySlotElevenToASheet) {
    pressInfodruck();
    const auto sheets = slotsBySheet(deviceLog);
    // 69 slots at eleven to a sheet fill six sheets and leave three for a seventh. The lookups
    // below index into these sheets, hence the assertion.
    ASSERT_EQ(sheets.size(), 7u);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // For the last sheet, index 6, this is 6 * 11 + 1 = 67, the first of its three slots.
        const int first = static_cast<int>(s) * 11 + 1;
        ASSERT_EQ(sheets[s].size(), s < 6 ? 11u : 3u) << "sheet " << s + 1;
        EXPECT_EQ(sheets[s].front().substr(0, sheets[s].front().find(' ')), std::to_string(first));
    }
    // 19 and 20, 44 and 45, 68 and 69 are neighbours of different types, so a numbering shifted by
    // one would show.
    const std::map<int, std::string> types{{19, "19 Edit"},     {20, "20 Fest"},  {44, "44 Box"},
                                           {45, "45 Linie"},    {50, "50 Kreis"}, {55, "55 Bild"},
                                           {60, "60 Textfile"}, {62, "62 Datum"}, {64, "64 Uhrzeit"},
                                           {66, "66 Nummer"},   {68, "68 Wave"},  {69, "69 Direktory"}};
    for (const auto& [slot, expected] : types) {
        // Slots count from 1 and both indices from 0: slot 45 gives 44 / 11 = 4 and 44 % 11 = 0,
        // the first block of the fifth sheet.
        EXPECT_EQ(sheets[static_cast<std::size_t>((slot - 1) / 11)][static_cast<std::size_t>((slot - 1) % 11)],
                  expected);
    }
    // A further sheet starts 100 pixels of a 300 dpi printer down (101.6 of
    // this one), in the font chosen again.
    const auto second = sheetsOf(deviceLog)[1];
    EXPECT_EQ(second.front(), "font Arial 26");
    // 101.6 plus a row step of 48 pixels (4 mm) is 149.6, and the fraction is dropped. Text 1 of
    // the line is the slot number.
    EXPECT_EQ(textsOn(second, 149).at(1), "text 360,149 12");
    EXPECT_EQ(callsOf(deviceLog, "endPage").size(), 7u);
}

TEST_F(FormInfoTest, PrintsNothingWithoutADefaultPrinter) {
    printing.hasDefaultPrinter = false;
    pressInfodruck();
    // The question for the printer is the whole log: no document was begun.
    EXPECT_EQ(deviceLog, Texts{"defaultPrinter"});
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
}

// Pixels per tenth of a millimetre of printers of 300 and 1200 dots per inch.
constexpr double At300Dpi = 300.0 / 254.0;
// An inch is 254 tenths of a millimetre, which makes the two scales about 1.181 and 4.724.
constexpr double At1200Dpi = 1200.0 / 254.0;

// The font expected of the listing for a height in device pixels. Whole LogicalFont values are
// compared, so the fields not set here must keep their defaults in the listing too.
LogicalFont listingFontOf(int height) {
    LogicalFont font;
    font.face = "Arial";
    font.height = height;
    font.weight = 400;
    font.pitchAndFamily = 2;
    return font;
}

// The listing's pixel sizes are those of a 300 dpi printer: there they stand
// as they are, on a finer device they grow with its resolution.
TEST(PrinterListingTest, PixelSizesAreThoseOfA300DpiPrinterScaledToTheDevice) {
    struct Case {
        double pixelsPerTenth;
        int fontHeight;
        const char* firstLine;
        const char* pixelLine;
        const char* continuation;
    };
    const Case cases[] = {
        {At300Dpi, 26, "text 118,1 a", "text 1,25 b", "text 118,100 c"},
        {At1200Dpi, 104, "text 472,4 a", "text 4,100 b", "text 472,400 c"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        RecordingCanvas printer({}, log);
        PrinterListing listing(printer, DeviceScale{c.pixelsPerTenth, c.pixelsPerTenth, 0, 0, 0});
        listing.write(100, "a");
        // Writing does not move the line; only this advance takes "b" from 1 to 25.
        listing.advancePixels(24);
        listing.writeAtPixel(1, "b");
        listing.newSheet();
        listing.write(100, "c");
        // Two equal fonts are expected because the new sheet chooses the font again.
        EXPECT_EQ(printer.fonts, (std::vector<LogicalFont>{listingFontOf(c.fontHeight), listingFontOf(c.fontHeight)}));
        EXPECT_EQ(callsOf(log, "text"), (Texts{c.firstLine, c.pixelLine, c.continuation})) << c.pixelsPerTenth;
    }
}

TEST(PrinterListingTest, FeedsASheetOnceTheLinePasses250Millimetres) {
    std::vector<std::string> log;
    RecordingCanvas printer({}, log);
    PrinterListing listing(printer, DeviceScale{At300Dpi, At300Dpi, 0, 0, 0});
    listing.advancePixels(2951);  // at 2952, just short of 250 mm (2952.76 pixels)
    listing.checkPage();
    listing.write(100, "a");
    // One pixel more makes 2953, past the limit, so the next checkPage feeds; without the feed "b"
    // would stand at 2953 instead of 100.
    listing.advancePixels(1);
    listing.checkPage();
    listing.write(100, "b");
    EXPECT_EQ(log, (Texts{"font Arial 26", "text 118,2952 a", "endPage", "font Arial 26", "text 118,100 b"}));
}

}  // namespace
}  // namespace orv::testing
