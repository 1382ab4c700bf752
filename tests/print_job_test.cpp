#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/window_numbers.h"
#include "print/page_copies.h"
#include "print/page_layout.h"
#include "print/preview.h"
#include "print_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using Sheets = std::vector<std::vector<std::string>>;

// Labels of 100 by 50 mm, the record's field 1 at 10 mm, 10 mm on each.
class LabelSheetTest : public PrintJobTest {
protected:
    LabelSheetTest() {
        labelSheet("1000", "500", "2", "2");
        place(1, "100", "100");
    }
};

TEST_F(LabelSheetTest, FillsTheGridRowByRowWithCollatedCopies) {
    fillRecords(3);
    EXPECT_EQ(printAll(2), PrintOutcome::Printed);

    EXPECT_EQ(textsBySheet(), (Sheets{{"text 120,120 A1", "text 1320,120 A2", "text 120,720 A3", "text 1320,720 A1"},
                                      {"text 120,120 A2", "text 1320,120 A3"}}));
    EXPECT_EQ(calls.front(), "printDialog");
    EXPECT_EQ(calls[1], "startDocument K&M");
    EXPECT_EQ(calls.back(), "endDocument");
    EXPECT_EQ(callsOf(calls, "endPage").size(), 2u);
}

TEST_F(LabelSheetTest, PlacesLabelsFromCalibrationAndStartPoint) {
    fillRecords(1);
    form.settings[FormSetting::CalibrationX] = "10";
    form.settings[FormSetting::CalibrationY] = "-10";
    form.settings[FormSetting::StartX] = "90";
    form.settings[FormSetting::StartY] = "60";
    printAll();
    // Calibration, start point and field position add up before scaling: 10 + 90 + 100 is 200
    // tenths, or 240 pixels, and -10 + 60 + 100 is 150, or 180.
    EXPECT_EQ(drawnTexts(), std::vector<std::string>{"text 240,180 A1"});
}

TEST_F(LabelSheetTest, RepeatsAFieldAcrossAndDownWithinItsLabel) {
    fillRecords(1);
    text(1, FieldText::RepeatAcross) = "2";
    text(1, FieldText::RepeatDown) = "2";
    text(1, FieldText::RepeatGapX) = "300";
    text(1, FieldText::RepeatGapY) = "";  // at least 1
    printAll();
    EXPECT_EQ(drawnTexts(),
              (std::vector<std::string>{"text 120,120 A1", "text 480,120 A1", "text 120,121 A1", "text 480,121 A1"}));
}

// The first point of each call of the word ("text 120,120 A1": 120, 120).
std::vector<std::pair<int, int>> firstPoints(const std::vector<std::string>& calls) {
    std::vector<std::pair<int, int>> points;
    for (const std::string& call : calls) {
        int x = 0;
        int y = 0;
        // %*s passes over the word of the call and stores nothing, so 2 means both coordinates
        // were read; calls without a point right after the word are left out.
        if (std::sscanf(call.c_str(), "%*s %d,%d", &x, &y) == 2) points.emplace_back(x, y);
    }
    return points;
}

// The sheet is 2400 by 3600 pixels; copies 36 mm apart start at 12 mm.
TEST_F(LabelSheetTest, RepeatsWithoutBoundDrawEveryCopyOnTheSheetAndStopBeyondIt) {
    fillRecords(1);
    constexpr int OnTheSheet = 7 * 10;
    constexpr int WithinTwoSheets = 14 * 20;
    const char* const counts[] = {"99999999999", "1e308", "&H7FFFFFFF", "$7FFFFFFF"};
    for (const char* count : counts) {
        calls.clear();
        text(1, FieldText::RepeatAcross) = count;
        text(1, FieldText::RepeatDown) = count;
        text(1, FieldText::RepeatGapX) = "300";
        text(1, FieldText::RepeatGapY) = "300";
        ASSERT_EQ(printAll(), PrintOutcome::Printed) << count;
        const auto points = firstPoints(drawnTexts());
        const auto onSheet =
            std::count_if(points.begin(), points.end(), [](auto p) { return p.first < 2400 && p.second < 3600; });
        EXPECT_EQ(onSheet, OnTheSheet) << count;
        EXPECT_LE(points.size(), WithinTwoSheets) << count;
    }
}

TEST_F(LabelSheetTest, ANumberOfRepeatsThatIsNoneDrawsOneCopy) {
    fillRecords(1);
    // Negative and zero counts, numbers too large for a double, words and broken hexadecimal count
    // as 1, so the field's own place is not lost.
    for (const char* count : {"-5", "-1e308", "0", "1e999", "nan", "inf", "abc", "", "&Hzz"}) {
        calls.clear();
        text(1, FieldText::RepeatAcross) = count;
        text(1, FieldText::RepeatDown) = count;
        printAll();
        EXPECT_EQ(drawnTexts(), std::vector<std::string>{"text 120,120 A1"}) << count;
    }
}

// A thousand by a thousand copies a tenth of a millimetre apart all fall
// on the sheet: the first row is drawn whole, the rest only to a bound.
TEST_F(LabelSheetTest, CopiesThatAllFallOnTheSheetAreBounded) {
    fillRecords(1);
    text(1, FieldText::RepeatAcross) = "1000";
    text(1, FieldText::RepeatDown) = "1000";
    printAll();
    // 1000 copies at 1.2 pixels reach 120 + 1198.8, inside both edges of the sheet, so the edge
    // stops nothing and the million copies asked for must be held by a limit on their number.
    const auto texts = drawnTexts();
    EXPECT_GE(texts.size(), 1000u);
    EXPECT_LE(texts.size(), 10000u);
}

// At 0.12 pixels per tenth of a millimetre copies closer than a pixel fall
// on the pixel of the copy before, and are drawn once there.
TEST_F(LabelSheetTest, CopiesOnThePixelOfTheCopyBeforeAreDrawnOnce) {
    // 240 pixels over 200 mm make 0.12 pixels per tenth, so a field at 100 stands on pixel 12.
    printing.caps = DeviceCaps{200, 300, 240, 360};
    fillRecords(1);
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        const char* across;
        const char* down;
        const char* gapX;
        const char* gapY;
        Points drawn;
    };
    // Gaps below 1 tenth, empty ones included, are raised to 1. With 20 copies the last stands at
    // 12 + 19 by 0.12, or 14.28, so pixels 12, 13 and 14 are each drawn once.
    const Case cases[] = {
        {"3", "1", "", "", {{12, 12}}},
        {"3", "3", "0", "-1", {{12, 12}}},
        {"20", "1", "0.001", "", {{12, 12}, {13, 12}, {14, 12}}},
        {"2", "2", "", "100", {{12, 12}, {12, 24}}},  // the rows stay apart
        {"2", "1", "10", "", {{12, 12}, {13, 12}}},   // 1.2 pixels apart
    };
    for (const Case& c : cases) {
        calls.clear();
        text(1, FieldText::RepeatAcross) = c.across;
        text(1, FieldText::RepeatDown) = c.down;
        text(1, FieldText::RepeatGapX) = c.gapX;
        text(1, FieldText::RepeatGapY) = c.gapY;
        ASSERT_EQ(printAll(), PrintOutcome::Printed);
        EXPECT_EQ(firstPoints(drawnTexts()), c.drawn) << c.across << " " << c.gapX;
    }
    // Without bound: the first row's copies fill 240 pixels, one text each.
    calls.clear();
    text(1, FieldText::RepeatAcross) = "99999999999";
    text(1, FieldText::RepeatDown) = "99999999999";
    text(1, FieldText::RepeatGapX) = "";
    printAll();
    const auto points = firstPoints(drawnTexts());
    // The columns 12 to 251 are what 2000 copies at 0.12 pixels reach, the last at 12 + 239.88.
    // The gap down is still empty from the last case.
    ASSERT_EQ(points.size(), 240u);
    EXPECT_EQ(points.front(), std::make_pair(12, 12));
    EXPECT_EQ(points.back(), std::make_pair(251, 12));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// Slots repeated a thousand by a thousand times at 1.2 pixels apart: each
// label draws 2000 copies of each, 8000 a sheet of four labels.
class PageCopiesTest : public LabelSheetTest {
protected:
    static constexpr std::string_view LeftOut =
        "Zu viele Wiederholungen auf einer Seite:|weitere Kopien werden nicht gedruckt.";

    PageCopiesTest() {
        fillRecords(8);
        text(20, FieldText::Param1) = "Fest";
        for (const int slot : {1, 2, 20}) {
            place(slot, "100", "100");
            text(slot, FieldText::RepeatAcross) = "1000";
            text(slot, FieldText::RepeatDown) = "1000";
        }
        for (int answer = 0; answer < 4; ++answer) ui.answerMessageBox(1);
    }
    std::vector<std::size_t> textsPerSheet() const {
        std::vector<std::size_t> counts;
        for (const auto& sheet : textsBySheet()) counts.push_back(sheet.size());
        return counts;
    }
    long leftOutMessages() const {
        return std::count_if(ui.messageBoxes.begin(), ui.messageBoxes.end(),
                             [](const auto& box) { return box.text == LeftOut; });
    }
};

TEST_F(PageCopiesTest, EachPageDrawsItsShareAndTheRunTellsOnceThatTheRestIsLeftOut) {
    text(20, FieldText::PosX).clear();
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    EXPECT_EQ(textsPerSheet(), (std::vector<std::size_t>{16000, 16000}));
    EXPECT_EQ(leftOutMessages(), 0);

    calls.clear();
    place(20, "100", "100");
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    // The share of repeats, and each field's own place on each label (three
    // fields on four labels) besides it.
    const auto share = static_cast<std::size_t>(MostCopiesPerPage);
    for (const std::size_t texts : textsPerSheet()) {
        EXPECT_GE(texts, share);
        EXPECT_LE(texts, share + 12);
    }
    EXPECT_EQ(leftOutMessages(), 1);
    EXPECT_EQ(ui.messageBoxes.back().buttons, " Ok ");

    printAll();
    EXPECT_EQ(leftOutMessages(), 2);  // a run of its own
}

// Repeats of some fields use up the page's share; a field that is not
// repeated still stands on every label.
TEST_F(PageCopiesTest, AFieldNotRepeatedStandsOnEveryLabelWhenOthersUseTheShare) {
    text(21, FieldText::Param1) = "Allein";
    place(21, "500", "500");
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    EXPECT_EQ(leftOutMessages(), 1);
    for (const auto& sheet : textsBySheet()) {
        EXPECT_EQ(
            std::count_if(sheet.begin(), sheet.end(), [](const std::string& t) { return t.ends_with(" Allein"); }), 4);
    }
}

// A copy that draws much, a symbol of many modules or a text file of long
// lines, counts what it draws: the sheet is held to its share of drawings
// and of text, and the run says so once.
TEST_F(PageCopiesTest, WhatCopiesDrawIsHeldToThePagesShare) {
    // Slots 1 and 2 give way so that the sheet holds the drawings of the case's slot alone.
    for (const int slot : {1, 2}) text(slot, FieldText::PosX).clear();
    writeFile("zeilen.txt", [] {
        std::string lines;
        for (int line = 0; line < 10; ++line) lines += std::string(1000, 'W') + "\r\n";
        return lines;
    }());
    struct Case {
        int slot;
        const char* param1;
    };
    const Case cases[] = {{20, "#Strichcode(QR,300) 4006381333932400638133393240063813339324006381333932"},
                          {60, "zeilen.txt"}};
    for (const Case& c : cases) {
        calls.clear();
        ui.messageBoxes.clear();
        ui.answerMessageBox(1);
        place(c.slot, "100", "100");
        text(c.slot, FieldText::Param1) = c.param1;
        text(c.slot, FieldText::RepeatAcross) = "1000";
        text(c.slot, FieldText::RepeatDown) = "1000";
        ASSERT_EQ(printAll(), PrintOutcome::Printed) << c.param1;
        for (const auto& sheet : sheetsOf(calls)) {
            std::size_t drawings = 0;
            std::size_t textBytes = 0;
            for (const std::string& call : sheet) {
                if (call.starts_with("fill ")) ++drawings;
                if (!call.starts_with("text ")) continue;
                ++drawings;
                // The text starts after the second blank: in "text 120,120 WWW" that blank is at
                // 12 and the size is 16, so 3 bytes count.
                textBytes += call.size() - call.find(' ', 5) - 1;
            }
            EXPECT_LE(drawings, static_cast<std::size_t>(MostDrawingsPerPage)) << c.param1;
            EXPECT_LE(textBytes, MostTextBytesPerPage) << c.param1;
            // Cut by the share, not before it: within one copy's drawings of it.
            EXPECT_TRUE(drawings + 1000 > static_cast<std::size_t>(MostDrawingsPerPage) ||
                        textBytes + 1000 > MostTextBytesPerPage)
                << c.param1 << ": " << drawings << " drawings, " << textBytes << " bytes";
        }
        EXPECT_EQ(leftOutMessages(), 1) << c.param1;
        // Takes the slot out again; slot 20 would otherwise add to the next case's count.
        text(c.slot, FieldText::PosX).clear();
    }
}

// One label of eleven such slots at 0.4 pixels per tenth, 3 tenths apart.
TEST_F(PageCopiesTest, ThePreviewTellsWhenItOpensAndWhenADrawingAskedForLeavesCopiesOutAgain) {
    // Eleven slots at 2000 copies ask for 22000 places on the one label shown, more than the
    // page's share.
    for (int slot = 20; slot <= 30; ++slot) {
        place(slot, "100", "100");
        text(slot, FieldText::Param1) = "Fest";
        text(slot, FieldText::RepeatAcross) = "1000";
        text(slot, FieldText::RepeatDown) = "1000";
        text(slot, FieldText::RepeatGapX) = "3";
        text(slot, FieldText::RepeatGapY) = "3";
    }
    text(1, FieldText::PosX).clear();
    text(2, FieldText::PosX).clear();
    Preview preview(ui, printing, engine, form);
    const auto shown = [this] { return callsOf(ui.windows.at(PreviewWindowNumber).drawing, "text").size(); };
    preview.openPreview();
    EXPECT_EQ(shown(), static_cast<std::size_t>(MostCopiesPerPage) + 11);  // and the eleven slots' own places
    EXPECT_EQ(leftOutMessages(), 1);
    // Neither a redraw nor raising the open window repeats the message while copies are still
    // being left out as they were when it was told.
    preview.redrawPreview();
    preview.openOrRaise();
    EXPECT_EQ(leftOutMessages(), 1);

    // Mended and broken again: told again.
    for (int slot = 21; slot <= 30; ++slot) text(slot, FieldText::RepeatAcross) = "1";
    // Ten slots now have a single column, so slot 20 alone keeps its full grid and the total drops
    // below the share. A drawing without a cut is what lets the message come again.
    preview.openOrRaise();
    EXPECT_LT(shown(), static_cast<std::size_t>(MostCopiesPerPage));
    EXPECT_EQ(leftOutMessages(), 1);
    for (int slot = 21; slot <= 30; ++slot) text(slot, FieldText::RepeatAcross) = "1000";
    preview.openOrRaise();
    EXPECT_EQ(leftOutMessages(), 2);
    preview.closePreview();
    preview.openPreview();
    EXPECT_EQ(leftOutMessages(), 3);
}

// A line drawn back from beyond the sheet's right edge still crosses it:
// its copies are drawn while their far end lies on the sheet.
TEST_F(LabelSheetTest, RepeatedLinesReachingBackOntoTheSheetAreDrawn) {
    fillRecords(1);
    // The second point is at x 100, left of the first, so the line runs from 12000 back to 120.
    place(45, "10000", "100");
    text(45, FieldText::Param2) = "100";
    text(45, FieldText::Param3) = "100";
    text(45, FieldText::RepeatAcross) = "99999999999";
    text(45, FieldText::RepeatGapX) = "300";
    printAll();
    const auto lines = callsOf(calls, "line");
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines.front(), "line 12000,120,120,120");
    // The seventh copy is shifted by 6 by 360 = 2160 pixels and ends at 2280, still on the sheet;
    // the eighth would end at 2640.
    EXPECT_EQ(lines[6], "line 14160,120,2280,120");
    EXPECT_LE(lines.size(), 14u);
}

TEST_F(LabelSheetTest, PrintsTheChosenPositionsOfTheVisibleList) {
    fillRecords(10);
    EXPECT_EQ(print({PrintChoice::PageRange, 5, 2, 1}), PrintOutcome::Printed);
    EXPECT_EQ(drawnTexts(), std::vector<std::string>{"text 120,120 A5"});
    EXPECT_EQ(printing.offered.lastPosition, 10);  // the dialog's range ends at the visible count

    calls.clear();
    records.filterTerms[1] = "A1";  // A1 and A10 stay visible
    records.rebuildVisibleList();
    // The position counts within the visible list, not the records: after the filter the second
    // entry is A10. The list has to be rebuilt first, or position 2 would still be A2.
    records.currentPosition = 2;
    print({PrintChoice::Selection, 0, 0, 1});
    EXPECT_EQ(drawnTexts(), std::vector<std::string>{"text 120,120 A10"});
}

TEST(PositionRangeTest, ClampsTheDialogsChoiceToTheVisibleList) {
    struct Case {
        PrintRequest request;
        int visibleCount;
        int currentPosition;
        int first;
        int last;
    };
    const Case cases[] = {
        {{PrintChoice::PageRange, 5, 2, 1}, 10, 1, 5, 5},  // the end is raised to the start
        {{PrintChoice::PageRange, 20, 30, 1}, 10, 1, 10, 10},
        {{PrintChoice::PageRange, 0, 0, 1}, 10, 1, 1, 1},
        {{PrintChoice::PageRange, 3, 4, 1}, 0, 1, 0, 0},  // nothing visible: nothing printed
        {{PrintChoice::Selection, 9, 9, 1}, 10, 7, 7, 7},
        {{PrintChoice::All, 9, 9, 1}, 10, 7, 1, 10},
        {{PrintChoice::All, 0, 0, 1}, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const PositionRange range = positionRange(c.request, c.visibleCount, c.currentPosition);
        EXPECT_EQ(range.first, c.first) << c.request.from << "-" << c.request.to;
        EXPECT_EQ(range.last, c.last) << c.request.from << "-" << c.request.to;
    }
}

TEST(PageCountTest, FollowsTheLargestCoordinate) {
    struct Case {
        const char* posX;
        const char* posY;
        int pages;
    };
    const Case cases[] = {
        {"", "", 1},      {"100", "9999", 1},   {"100", "25000", 2},
        {"30000", "", 3}, {"100", "120000", 9}, {"-50000", "abc", 1},
    };
    for (const Case& c : cases) {
        FormModel form;
        form.fields[7].fieldText[FieldText::PosX] = c.posX;
        form.fields[7].fieldText[FieldText::PosY] = c.posY;
        EXPECT_EQ(pageCountOf(form), c.pages) << c.posX << " " << c.posY;
    }
}

// Two form pages: field 1 on page 1, field 2 on page 2; the slot at y 20000
// belongs to no page but makes the form two pages long.
class FormPagesTest : public PrintJobTest {
protected:
    FormPagesTest() {
        place(1, "100", "100");
        place(2, "100", "15000");
        place(20, "100", "20000");
        text(20, FieldText::Param1) = "nie";
    }
};

TEST_F(FormPagesTest, PrintsEveryPageOfAPassWithTheSameRecord) {
    fillRecords(2);
    printAll();
    EXPECT_EQ(textsBySheet(),
              (Sheets{{"text 120,120 A1"}, {"text 120,6000 B1"}, {"text 120,120 A2"}, {"text 120,6000 B2"}}));
}

TEST_F(FormPagesTest, ConflictsWithALabelGrid) {
    fillRecords(1);
    struct Case {
        const char* across;
        const char* down;
        bool conflict;
    };
    // A grid of 1 by 1 already conflicts, and so does 2 across with nothing down. 1 across with 0
    // or 0.5 down does not: a fraction below 1 counts as no label.
    const Case cases[] = {{"1", "1", true}, {"2", "", true}, {"1", "0", false}, {"", "", false}, {"1", "0.5", false}};
    for (const Case& c : cases) {
        calls.clear();
        ui.messageBoxes.clear();
        form.settings[FormSetting::CountAcross] = c.across;
        form.settings[FormSetting::CountDown] = c.down;
        if (c.conflict) ui.answerMessageBox(1);
        const PrintOutcome outcome = printAll();
        if (c.conflict) {
            EXPECT_EQ(outcome, PrintOutcome::NotPrinted);
            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            EXPECT_EQ(ui.messageBoxes[0].text,
                      u8"Angbabenkonflikt! Ein Etikettendruck kann|nicht über mehrere Seiten erfolgen!"_cp1252);
            EXPECT_EQ(ui.messageBoxes[0].buttons, u8"Angaben ändern!"_cp1252);
            EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(ui.messageBoxes[0].defaultButton, 1);
            // The form is checked after the dialog but before a document is begun, so no empty job
            // reaches the printer.
            EXPECT_EQ(calls, std::vector<std::string>{"printDialog"});
        } else {
            EXPECT_EQ(outcome, PrintOutcome::Printed) << c.across << " " << c.down;
            EXPECT_TRUE(ui.messageBoxes.empty());
        }
    }
}

// A position no form page reaches is named instead of the conflict.
TEST_F(LabelSheetTest, APositionBeyondEveryPageIsNamed) {
    fillRecords(1);
    struct Case {
        const char* posX;
        const char* posY;
        const char8_t* message;
    };
    // The message quotes the position as it was typed, whether it is the x or the y that lies too
    // far. 99999 still gets the message about the label grid.
    const Case cases[] = {
        {"100", "1e308", u8"Feld 7 liegt mit der Position 1e308|außerhalb aller Seiten eines Formulars!"},
        {"99999999999", "100", u8"Feld 7 liegt mit der Position 99999999999|außerhalb aller Seiten eines Formulars!"},
        {"100", "99999", u8"Angbabenkonflikt! Ein Etikettendruck kann|nicht über mehrere Seiten erfolgen!"},
    };
    for (const Case& c : cases) {
        ui.messageBoxes.clear();
        place(7, c.posX, c.posY);
        ui.answerMessageBox(1);
        EXPECT_EQ(printAll(), PrintOutcome::NotPrinted) << c.posX << " " << c.posY;
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text, cp1252(c.message));
        EXPECT_EQ(ui.messageBoxes[0].buttons, u8"Angaben ändern!"_cp1252);
    }
}

TEST_F(PrintJobTest, LeavesSlotsOutsideThePageBandUnprinted) {
    fillRecords(1);
    // Down the page both ends of the band are left out: y 0 and y 10000 do not print. Across, 0 is
    // a valid place, but an empty x takes the slot out.
    place(1, "100", "0");
    place(2, "0", "50");
    place(3, "100", "10000");
    place(4, "", "100");
    printAll();
    EXPECT_EQ(drawnTexts(), std::vector<std::string>{"text 0,60 B1"});
}

// Records one per line below the origin at 3300 pixels on a sheet of 3600,
// the record's field a tenth of a millimetre below the line's top.
class ListOutputTest : public PrintJobTest {
protected:
    ListOutputTest() {
        form.settings[FormSetting::ListOutput] = "an";
        form.settings[FormSetting::StartY] = "2750";
        place(1, "100", "1");
        fillRecords(60);
    }

    std::vector<std::size_t> linesPerSheet() {
        std::vector<std::size_t> counts;
        for (const auto& sheet : textsBySheet()) counts.push_back(sheet.size());
        return counts;
    }
};

// The lines' letters, 14 points or 63 pixels high, end on the sheet.
TEST_F(ListOutputTest, FitsAsManyLinesAsTheSpacingAllows) {
    form.settings[FormSetting::LineSpacing] = "5";
    printAll();
    EXPECT_EQ(linesPerSheet(), (std::vector<std::size_t>{40, 20}));
    const auto texts = drawnTexts();
    EXPECT_EQ(texts[0], "text 120,3301 A1");
    EXPECT_EQ(texts[1], "text 120,3307 A2");

    calls.clear();
    form.settings[FormSetting::LineSpacing] = "6";
    printAll();
    EXPECT_EQ(linesPerSheet(), (std::vector<std::size_t>{33, 27}));
}

// 54 lines of 55 tenths fit below the origin, but the field 25 mm down
// each line leaves the sheet from the 51st on: that record begins the next
// sheet. A footer drawn once per sheet does not count.
TEST_F(ListOutputTest, ALineThatWouldStartBelowTheSheetBeginsTheNextOne) {
    form.settings[FormSetting::StartY] = "0";
    form.settings[FormSetting::LineSpacing] = "55";
    place(1, "100", "250");
    // Moved down with the lines, the footer at 3480 would leave the sheet on the third one (3480 +
    // 132), so counting it would end the sheet after two.
    place(20, "100", "2900");
    text(20, FieldText::PrintOnce) = "an";
    text(20, FieldText::Param1) = "Fuss";
    fillRecords(120);
    EXPECT_EQ(printAll(), PrintOutcome::Printed);
    const Sheets sheets = textsBySheet();
    EXPECT_EQ(linesPerSheet(), (std::vector<std::size_t>{51, 51, 21}));
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0][0], "text 120,300 A1");
    EXPECT_EQ(sheets[0][1], "text 120,3480 Fuss");
    EXPECT_EQ(sheets[0].back(), "text 120,3534 A50");
    EXPECT_EQ(sheets[1][0], "text 120,300 A51");
    EXPECT_EQ(sheets[2].back(), "text 120,1554 A120");
}

// Rows of 5.5 mm from 25 mm below an origin 3 mm down: the 50th row of a
// sheet starts 2.5 mm above its end. A line of 10 points would end below
// the sheet, so that record begins the next one; a smaller line ends on it.
TEST_F(ListOutputTest, ARowWhoseTextWouldEndBelowTheSheetBeginsTheNextOne) {
    form.settings[FormSetting::StartY] = "30";
    form.settings[FormSetting::LineSpacing] = "55";
    place(1, "100", "250");
    fillRecords(120);
    const struct {
        double size;  // tenths of a point
        std::vector<std::size_t> rows;
    } table[] = {{100, {49, 49, 22}}, {60, {50, 50, 20}}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.size);
        calls.clear();
        form.fields[1].fieldFont[FieldFont::Size] = c.size;
        EXPECT_EQ(printAll(), PrintOutcome::Printed);
        EXPECT_EQ(linesPerSheet(), c.rows);
    }
    EXPECT_EQ(textsBySheet()[0].back(), "text 120,3570 A50");
}

// Nothing can be printed: said once, and no document begun.
TEST_F(ListOutputTest, WithoutLineSpacingNothingIsPrinted) {
    // With a step of 0 the lines would all fall on one place, so there is no count of lines to a
    // sheet.
    for (const char* spacing : {"0", ""}) {
        SCOPED_TRACE(spacing);
        form.settings[FormSetting::LineSpacing] = spacing;
        ui.messageBoxes.clear();
        calls.clear();
        ui.answerMessageBox(1);
        EXPECT_EQ(printAll(), PrintOutcome::NotPrinted);
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text,
                  u8"Bei der Listsenausgabe müssen Sie den|Parameter Zeilenabstand angeben!"_cp1252);
        EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
        EXPECT_TRUE(callsOf(calls, "startDocument").empty());
    }
}

TEST_F(ListOutputTest, PrintsOneLinePerSheetWhenNoneFits) {
    form.settings[FormSetting::LineSpacing] = "5";
    form.settings[FormSetting::StartY] = "4000";  // the origin lies below the sheet
    fillRecords(3);
    printAll();
    // The origin at 4800 leaves no room at all, but a sheet takes at least one record, or the job
    // would not get past the first.
    EXPECT_EQ(linesPerSheet(), (std::vector<std::size_t>{1, 1, 1}));
}

TEST_F(LabelSheetTest, DrawsPrintOnceFieldsOncePerSheet) {
    fillRecords(5);
    form.settings[FormSetting::StartX] = "500";
    form.settings[FormSetting::StartY] = "300";
    place(20, "100", "100");
    text(20, FieldText::PrintOnce) = "an";  // from the calibrated corner
    text(20, FieldText::Param1) = "Kopf";
    place(21, "100", "200");
    text(21, FieldText::PrintOnce) = "";  // anything but "aus" prints once
    text(21, FieldText::Param1) = "Fuss";
    printAll();
    const Sheets sheets = textsBySheet();
    ASSERT_EQ(sheets.size(), 2u);
    for (const auto& sheet : sheets) {
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "text 120,120 Kopf"), 1);
        // The other once-per-sheet slot follows the start point: (500 + 100) by 1.2 is 720 and
        // (300 + 200) by 1.2 is 600.
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "text 720,600 Fuss"), 1);
    }
    EXPECT_EQ(sheets[0].size(), 6u);
    EXPECT_EQ(sheets[1].size(), 3u);
}

// A text-file slot's file is read once per run: a change shows in the next.
TEST_F(LabelSheetTest, ReadsATextFileOncePerRun) {
    fillRecords(2);
    place(60, "100", "200");
    text(60, FieldText::Param1) = "absender.txt";
    writeFile("absender.txt", "alt");
    text(1, FieldText::PosX) = "";
    printAll();
    writeFile("absender.txt", "neu");
    printAll();
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"text 120,240 alt", "text 1320,240 alt", "text 120,240 neu",
                                                      "text 1320,240 neu"}));
}

TEST_F(LabelSheetTest, DrawsLinesAtTheSamePlaceOnEveryLabel) {
    fillRecords(2);
    place(45, "100", "100");
    text(45, FieldText::Param2) = "600";
    text(45, FieldText::Param3) = "100";
    printAll();
    EXPECT_EQ(callsOf(calls, "line"), (std::vector<std::string>{"line 120,120,720,120", "line 1320,120,1920,120"}));
}

TEST_F(PrintJobTest, PlaysTheWaveOfSlot68BeforeTheDocumentStarts) {
    fillRecords(1);
    writeFile("bong.wav", "RIFF");
    text(68, FieldText::Param1) = "bong.wav";
    printAll();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "playWave bong.wav");
    EXPECT_EQ(calls[2], "startDocument K&M");

    calls.clear();
    text(68, FieldText::Param1) = "fehlt.wav";  // missing: passed over in silence
    printAll();
    EXPECT_TRUE(callsOf(calls, "playWave").empty());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// While the print dialog is open the status window asks the user to
// wait; it is gone once the job has ended.
TEST_F(PrintJobTest, ShowsTheStatusWindowWhileTheJobRuns) {
    struct WatchingPrinting : FakePrinting {
        WatchingPrinting(std::vector<std::string>& log, FakeUi& ui) : FakePrinting(log), ui_(ui) {}
        PrintDialogResult printDialog(const PrintDialogSetup& setup) override {
            shownWhileAsked = ui_.windowOpen(PrintStatusWindowNumber);
            if (shownWhileAsked) texts = ui_.windows.at(PrintStatusWindowNumber).texts;
            return FakePrinting::printDialog(setup);
        }
        FakeUi& ui_;
        bool shownWhileAsked = false;
        std::vector<WrittenText> texts;
    } watching(calls, ui);
    PrintEngine watched(PrintServices{ui, ui, clock, files, watching, sound}, form, records, ledger);
    fillRecords(1);
    watched.printForm();

    EXPECT_TRUE(watching.shownWhileAsked);
    ASSERT_EQ(watching.texts.size(), 1u);
    EXPECT_EQ(watching.texts[0].text, "Die Daten werden zum Druckermanager geleitet - bitte warten Sie!");
    EXPECT_FALSE(ui.windowOpen(PrintStatusWindowNumber));
}

TEST_F(PrintJobTest, CancelledDialogPrintsNothing) {
    fillRecords(1);
    place(1, "100", "100");
    printing.confirm = false;
    EXPECT_EQ(printAll(), PrintOutcome::NotPrinted);
    EXPECT_EQ(calls, std::vector<std::string>{"printDialog"});
    EXPECT_EQ(ui.log, (std::vector<std::string>{loggedCall("openWindow", PrintStatusWindowNumber),
                                                loggedCall("closeWindow", PrintStatusWindowNumber)}));
}

TEST_F(PrintJobTest, PreviewDrawsTheFirstLabelOfPageOneForTheShownRecord) {
    fillRecords(3);
    records.currentPosition = 2;
    form.settings[FormSetting::StartX] = "100";
    place(1, "100", "100");
    place(2, "100", "15000");  // on page 2: never shown
    place(20, "200", "200");
    text(20, FieldText::PrintOnce) = "an";
    text(20, FieldText::Param1) = "Kopf";
    std::vector<std::string> screenLog;
    RecordingCanvas screen(DeviceCaps{400, 300, 1600, 1200}, screenLog);

    EXPECT_EQ(engine.measure(screen).pixelsPerTenthX, 0.4);
    // Two rounds show that the scroll offsets do not add up from one drawing to the next. A2 is at
    // (100 + 100) by 0.4 less 8, which is 72; the once-per-sheet slot leaves out the start point
    // and gets 200 by 0.4 less 8, also 72.
    for (int redraw = 1; redraw <= 2; ++redraw) {
        screenLog.clear();
        engine.renderFirstLabel(screen, 8, 4);
        EXPECT_EQ(callsOf(screenLog, "text"), (std::vector<std::string>{"text 72,36 A2", "text 72,76 Kopf"}));
    }
    EXPECT_EQ(engine.state().scrollOffsetX, 0);
    EXPECT_EQ(engine.state().scrollOffsetY, 0);
    // The canvas belongs to the caller and may be gone after the call, so the engine must not keep
    // its address.
    EXPECT_EQ(engine.state().output, nullptr);
}

TEST_F(PrintJobTest, CalibrationCornerDrawsTwentyMillimetreArms) {
    engine.printCalibrationCorner();
    EXPECT_EQ(calls, (std::vector<std::string>{"defaultPrinter", "startDocument K&M", "line 240,240,480,240",
                                               "line 240,240,240,480", "defaultFont", "endPage", "endDocument"}));

    calls.clear();
    form.settings[FormSetting::CalibrationX] = "10";
    form.settings[FormSetting::CalibrationY] = "-20";
    form.settings[FormSetting::StartX] = "500";  // not used
    engine.printCalibrationCorner();
    EXPECT_EQ(callsOf(calls, "line"), (std::vector<std::string>{"line 252,216,492,216", "line 252,216,252,456"}));
    EXPECT_FALSE(ui.windowOpen(PrintStatusWindowNumber));
}

TEST_F(PrintJobTest, CalibrationCornerWithoutPrinterDrawsNothing) {
    printing.hasDefaultPrinter = false;
    engine.printCalibrationCorner();
    EXPECT_EQ(calls, std::vector<std::string>{"defaultPrinter"});
    EXPECT_FALSE(ui.windowOpen(PrintStatusWindowNumber));
}

}  // namespace
}  // namespace orv::testing
