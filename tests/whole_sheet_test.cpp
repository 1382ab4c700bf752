#include <gtest/gtest.h>

#include "fakes/recording_canvas.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"
#include "text/file_words.h"

// The preview's context menu and the whole sheet. The fake printer's paper
// is 200 x 300 mm; in a client area of 201 x 301 pixels the sheet is drawn
// at 1 pixel per millimetre, 0.1 pixel per tenth.

namespace orv::testing {
namespace {

constexpr int WholeSheet = 1;
constexpr int RealSize = 2;
constexpr int FirstZoomStep = 3;  // 50 %, then 75, 150, 200, 300 and 400 %

class WholeSheetTest : public ProgramTest {
protected:
    WholeSheetTest() {
        // Two labels across, three down, 100 x 50 mm each.
        program.form.settings[FormSetting::LabelWidth] = "1000";
        program.form.settings[FormSetting::LabelHeight] = "500";
        program.form.settings[FormSetting::CountAcross] = "2";
        program.form.settings[FormSetting::CountDown] = "3";
        placeText(1, "50", "50", FileWord::Off);  // the record's name on each label
        fillRecords(5);
        for (int record = 1; record <= 5; ++record)
            program.records.setField(record, 1, "Name" + std::to_string(record));
        showPosition(1);
    }

    void placeText(int slot, const std::string& x, const std::string& y, const std::string& once) {
        FieldDef& field = program.form.fields[slot];
        field.fieldText[FieldText::PosX] = x;
        field.fieldText[FieldText::PosY] = y;
        field.fieldText[FieldText::PrintOnce] = once;
    }

    void openPreview() {
        ui.pressButton(DataDialogNumber, DataControl::Preview);
        ui.runUntilIdle();
        ui.resizeClient(PreviewWindowNumber, Size{201, 301});
    }

    void chooseFromMenu(int item) {
        ui.answerMenu(item);
        ui.queueEvent(
            {EventKind::RightPress, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {10, 10}, 0});
        ui.runUntilIdle();
    }

    // The last menu shown, with its checked item.
    std::string lastMenu() const {
        const auto found = std::find_if(ui.log.rbegin(), ui.log.rend(),
                                        [](const std::string& call) { return call.starts_with("popupMenu"); });
        return found == ui.log.rend() ? "" : *found;
    }
    std::vector<std::string> drawn(std::string_view word) const {
        return callsOf(ui.windows.at(PreviewWindowNumber).drawing, word);
    }
    // The texts drawn, without the font's details: "x,y text".
    std::vector<std::string> texts() const {
        std::vector<std::string> placed;
        for (const std::string& call : drawn("text")) placed.push_back(call.substr(call.find(' ') + 1));
        return placed;
    }
};

TEST_F(WholeSheetTest, TheMenuOffersTheWholeSheetTheRealSizeAndTheZoomSteps) {
    openPreview();
    chooseFromMenu(0);  // dismissed: nothing changes
    ASSERT_EQ(ui.menus.size(), 1u);
    const std::string wholeSheet = u8"Ganzer Bogen"_cp1252;
    const std::string realSize = u8"Originalgröße"_cp1252;
    const std::vector<std::string> expected{wholeSheet, realSize, "50 %", "75 %", "150 %", "200 %", "300 %", "400 %"};
    EXPECT_EQ(ui.menus[0], expected);
    EXPECT_EQ(lastMenu(), "popupMenu 2");
    EXPECT_FALSE(program.preview().wholeSheetShown());

    chooseFromMenu(FirstZoomStep + 3);  // 200 %: 0.8 pixels per tenth
    EXPECT_EQ(program.preview().zoomPercent(), 200);
    EXPECT_EQ(texts(), (std::vector<std::string>{"40,40 Name1"}));
    EXPECT_EQ(drawn("line").front(), "line 0,0,800,0");

    chooseFromMenu(WholeSheet);
    EXPECT_EQ(lastMenu(), "popupMenu 6");  // 200 % checked
    EXPECT_TRUE(program.preview().wholeSheetShown());
    chooseFromMenu(RealSize);
    EXPECT_EQ(lastMenu(), "popupMenu 1");
    EXPECT_FALSE(program.preview().wholeSheetShown());
    EXPECT_EQ(program.preview().zoomPercent(), 100);
    EXPECT_EQ(texts(), (std::vector<std::string>{"20,20 Name1"}));
}

// From the record shown on, as "Drucken" with "Alle" from there prints
// them: four records fill four of the six places; the print-once text
// stands once, on the first label.
TEST_F(WholeSheetTest, TheFirstSheetHoldsTheRecordsFromThePositionOnInTheGrid) {
    placeText(20, "100", "300", "");
    program.form.fields[20].fieldText[FieldText::Param1] = "Absender";
    showPosition(2);
    openPreview();
    chooseFromMenu(WholeSheet);

    EXPECT_EQ(texts(),
              (std::vector<std::string>{"5,5 Name2", "10,30 Absender", "105,5 Name3", "5,55 Name4", "105,55 Name5"}));
    const auto lines = drawn("line");
    ASSERT_EQ(lines.size(), 4u + 6 * 4);
    EXPECT_EQ(lines[0], "line 0,0,200,0");  // the paper
    EXPECT_EQ(lines[1], "line 200,0,200,300");
    EXPECT_EQ(lines[4], "line 0,0,100,0");                    // the first place
    EXPECT_EQ(lines[4 + 4 * 5 + 1], "line 200,100,200,150");  // the right edge of the last
    EXPECT_EQ(drawn("pen").front(), "pen solid 1 128,128,128");

    // A larger window shows the sheet larger.
    ui.resizeClient(PreviewWindowNumber, Size{401, 900});
    ui.queueEvent({EventKind::Redraw, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {0, 0}, 0});
    ui.runUntilIdle();
    EXPECT_EQ(texts().front(), "10,10 Name2");
}

// A form of two pages shows its first page; the second sheet of a print
// is not drawn over it.
TEST_F(WholeSheetTest, OnlyTheFirstSheetIsDrawn) {
    program.form.settings[FormSetting::CountAcross] = "";
    program.form.settings[FormSetting::CountDown] = "";
    placeText(2, "50", "10500", FileWord::Off);
    openPreview();
    chooseFromMenu(WholeSheet);
    EXPECT_EQ(texts(), (std::vector<std::string>{"5,5 Name1"}));
}

// The sheet shows a counter advancing from label to label, as a print
// would; showing it again, larger, shows the same: the view prints nothing,
// so the counter's text stays where it stood.
TEST_F(WholeSheetTest, ACounterAdvancesOverTheSheetButShowingItKeepsTheCounter) {
    placeText(20, "100", "300", FileWord::Off);
    program.form.fields[20].fieldText[FieldText::Param1] = "Nr. #Add (100,1)";
    openPreview();
    chooseFromMenu(WholeSheet);
    const std::vector<std::string> numbers{"Nr. 101", "Nr. 102", "Nr. 103", "Nr. 104", "Nr. 105"};
    const auto shownNumbers = [this] {
        std::vector<std::string> shown;
        for (const std::string& text : texts()) {
            if (const std::size_t at = text.find("Nr. "); at != std::string::npos) shown.push_back(text.substr(at));
        }
        return shown;
    };
    EXPECT_EQ(shownNumbers(), numbers);
    ui.resizeClient(PreviewWindowNumber, Size{401, 900});
    ui.queueEvent({EventKind::Redraw, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {0, 0}, 0});
    ui.runUntilIdle();
    EXPECT_EQ(shownNumbers(), numbers);
    EXPECT_EQ(program.form.fields[20].fieldText[FieldText::Param1], "Nr. #Add (100,1)");
}

// The label view too shows the number the next print takes, however often
// it is drawn: looking uses no number up.
TEST_F(WholeSheetTest, ALabelDrawnAgainShowsTheNumberThePrintWillTake) {
    placeText(20, "100", "300", FileWord::Off);
    program.form.fields[20].fieldText[FieldText::Param1] = "Nr. #Add (100,1)";
    openPreview();
    for (int redraw = 0; redraw < 3; ++redraw) {
        ui.queueEvent({EventKind::Redraw, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {0, 0}, 0});
        ui.runUntilIdle();
        EXPECT_EQ(texts().back(), "40,120 Nr. 101");
    }
    EXPECT_EQ(program.form.fields[20].fieldText[FieldText::Param1], "Nr. #Add (100,1)");
}

}  // namespace
}  // namespace orv::testing
