#include <gtest/gtest.h>

#include "fakes/recording_canvas.h"
#include "print/preview_place.h"
#include "program_fixture.h"

// The preview on the fake screen of 4 pixels per millimetre: 0.4 pixels
// per tenth of a millimetre.

namespace orv::testing {
namespace {

class PreviewTest : public ProgramTest {
protected:
    void place(int slot, const std::string& x, const std::string& y) {
        program.form.fields[slot].fieldText[FieldText::PosX] = x;
        program.form.fields[slot].fieldText[FieldText::PosY] = y;
    }
    // Two records, Schulze and Meier; the preview opened on Schulze.
    void openPreviewOnSchulzeOfTwo() {
        place(1, "50", "50");
        fillRecords(2);
        program.records.setField(1, 1, "Schulze");
        program.records.setField(2, 1, "Meier");
        showPosition(1);
        ui.pressButton(DataDialogNumber, DataControl::Preview);
        ui.runUntilIdle();
    }
    const FakeWindow& previewWindow() const { return ui.windows.at(PreviewWindowNumber); }
    std::vector<std::string> drawn(std::string_view word) const { return callsOf(previewWindow().drawing, word); }
    void scroll(EventKind kind, int thumb = 0) {
        ui.queueEvent({kind, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {0, 0}, thumb});
        ui.runUntilIdle();
    }
    // A left press at a point of the preview's client area.
    void pressPreviewAt(int x, int y) {
        ui.setCursor({x, y});
        ui.queueEvent({EventKind::LeftPress, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {x, y}, 0});
        ui.runUntilIdle();
    }
};

TEST_F(PreviewTest, OpensOnTheCurrentRecordWithTheRedLabelOutline) {
    program.form.formFileName = "adressen.frm";
    program.form.settings[FormSetting::StartX] = "100";
    program.form.settings[FormSetting::LabelWidth] = "700";
    program.form.settings[FormSetting::LabelHeight] = "300";
    place(1, "50", "50");
    place(2, "50", "12000");  // page 2: never in the preview
    fillRecords(2);
    program.records.setField(2, 1, "Meier");
    program.records.setField(2, 2, "Seite 2");
    showPosition(2);
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();

    ASSERT_TRUE(ui.windowOpen(PreviewWindowNumber));
    EXPECT_EQ(previewWindow().def.title, "Formular: adressen.frm");
    EXPECT_EQ((Size{previewWindow().def.width, previewWindow().def.height}), (Size{400, 300}));
    EXPECT_EQ(previewWindow().verticalMax, 40);
    EXPECT_EQ(previewWindow().horizontalMax, 40);
    EXPECT_EQ(drawn("pen").front(), "pen dotted 1 255,0,0");
    EXPECT_EQ(drawn("line"), (std::vector<std::string>{"line 40,0,320,0", "line 320,0,320,120", "line 320,120,40,120",
                                                       "line 40,120,40,0"}));
    const auto texts = drawn("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Meier"), std::string::npos);

    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), loggedCall("openWindow", PreviewWindowNumber)), 1);
}

// "Anzeigen" and "Setzen" raise an open preview and draw it anew, as an
// uncovered window is drawn: it shows the record the data dialog shows now.
TEST_F(PreviewTest, FoundOpenItIsRaisedAndRedrawn) {
    openPreviewOnSchulzeOfTwo();
    showPosition(2);
    ui.log.clear();
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    EXPECT_NE(std::find(ui.log.begin(), ui.log.end(), loggedCall("raiseWindow", PreviewWindowNumber)), ui.log.end());
    ASSERT_EQ(drawn("text").size(), 1u);
    EXPECT_NE(drawn("text")[0].find("Meier"), std::string::npos);

    showPosition(1);
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressButton(FormDialogNumber, FormControl::Place);
    ui.runUntilIdle();
    ASSERT_EQ(drawn("text").size(), 1u);
    EXPECT_NE(drawn("text")[0].find("Schulze"), std::string::npos);
}

// Brought to the front when a record is shown, the preview shows that record
// (not one deleted since); a change of the form or of its name in the form
// dialog is drawn at once, the caption with it.
TEST_F(PreviewTest, ItFollowsTheRecordTheFormAndItsName) {
    openPreviewOnSchulzeOfTwo();
    ui.pressButton(DataDialogNumber, DataControl::Delete);
    ui.answerMessageBox(1);
    ui.runUntilIdle();
    ASSERT_EQ(drawn("text").size(), 1u);
    EXPECT_NE(drawn("text")[0].find("Meier"), std::string::npos);

    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.runUntilIdle();
    ui.type(FormDialogNumber, FormControl::PosX, "400");
    ui.pressScrollBar(FormDialogNumber, FormControl::FieldScrollBar, EventKind::LineRight);
    ui.runUntilIdle();
    ASSERT_EQ(drawn("text").size(), 1u);
    EXPECT_EQ(drawn("text")[0], "text 160,20 Meier");

    ui.answerFileDialog((folder.path() / "neu.frm").string());
    ui.pressButton(FormDialogNumber, FormControl::Save);
    ui.runUntilIdle();
    EXPECT_EQ(previewWindow().def.title, "Formular: " + (folder.path() / "neu.frm").string());
}

// Beside the 640 pixels of the dialog that opened it where the screen has
// room for both, never over its rows.
TEST_F(PreviewTest, ItOpensBesideItsDialogWhereTheScreenHasRoom) {
    ui.screenArea = Size{1280, 1024};
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    EXPECT_EQ((Point{previewWindow().def.x, previewWindow().def.y}), (Point{640, 0}));
}

// A text that runs past its label's right edge is framed in red, in the
// screen font it is drawn in; one that fits is not, and neither is told.
TEST_F(PreviewTest, ATextThatRunsOverItsLabelIsFramedInRed) {
    ui.measuresTexts = true;
    program.form.settings[FormSetting::LabelWidth] = "700";
    program.form.settings[FormSetting::LabelHeight] = "300";
    place(1, "50", "50");
    fillRecords(2);
    program.records.setField(1, 1, "Meier");
    program.records.setField(2, 1, "Hochwohlgeboren Freifrau Adelheid von Sonnenberg");
    showPosition(1);
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    EXPECT_TRUE(drawn("rectangle").empty());

    showPosition(2);
    ASSERT_EQ(drawn("text").size(), 1u);
    // 48 characters of 10 pixels from (20, 20) in the font 21 pixels high.
    EXPECT_EQ(drawn("rectangle"), (std::vector<std::string>{"rectangle 20,20,501,42"}));
    EXPECT_EQ(drawn("pen").back(), "pen solid 1 255,0,0");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST(PreviewPlace, BesideTheDialogOnTheScreenOrAtTheCorner) {
    const Size preview{400, 300};
    struct Case {
        std::optional<ScreenRect> dialog;
        Size screen;
        Point expected;
    } cases[] = {
        {ScreenRect{0, 0, 640, 480}, {1280, 1024}, {640, 0}},
        {ScreenRect{100, 50, 640, 480}, {1280, 1024}, {740, 50}},
        {ScreenRect{0, 0, 640, 480}, {1024, 768}, {0, 0}},       // no room for both
        {ScreenRect{700, 0, 640, 480}, {1400, 1024}, {300, 0}},  // left of it
        {ScreenRect{300, 0, 640, 480}, {1100, 1024}, {700, 0}},  // kept on the screen
        {ScreenRect{0, 900, 640, 480}, {1280, 1024}, {640, 724}},
        {std::nullopt, {1280, 1024}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(previewPlace(c.dialog, c.screen, preview), c.expected);
}

TEST_F(PreviewTest, WithoutALabelWidthThePaperIsOutlinedOnePixelOutside) {
    printing.caps = DeviceCaps{210, 297, 2480, 3508};
    program.form.settings[FormSetting::CalibrationX] = "50";
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    // From the origin (20, 0) 2100 x 2970 tenths at 0.4 pixels each.
    EXPECT_EQ(drawn("line").front(), "line 19,-1,861,-1");
    EXPECT_EQ(drawn("line")[1], "line 861,-1,861,1189");

    printing.hasDefaultPrinter = false;  // A4 all the same
    // The paper is measured again only in a new painting; without it the check below would read
    // the earlier lines.
    scroll(EventKind::Redraw);
    EXPECT_EQ(drawn("line")[1], "line 861,-1,861,1189");
}

TEST_F(PreviewTest, ScrollingMovesByCentimetresWithinTheRange) {
    program.form.settings[FormSetting::LabelWidth] = "700";
    program.form.settings[FormSetting::LabelHeight] = "300";
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    scroll(EventKind::LineUp);
    EXPECT_EQ(program.preview().scrollY(), 0);
    scroll(EventKind::VerticalThumb, 35);
    // Three pages from 35 would pass the end of the range, so the position must stop at 40, in the
    // preview and on its scroll bar alike.
    for (int k = 0; k < 3; ++k) scroll(EventKind::PageDown);
    EXPECT_EQ(program.preview().scrollY(), 40);
    EXPECT_EQ(previewWindow().verticalPos, 40);
    scroll(EventKind::VerticalThumb, 1);
    // One centimetre is 100 tenths: 40 pixels up.
    EXPECT_EQ(drawn("line").front(), "line 0,-40,280,-40");
}

TEST_F(PreviewTest, ClosingEndsThePreviewButNotAPendingPlacement) {
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    ui.requestClose(WindowRef::window(PreviewWindowNumber));
    ui.runUntilIdle();
    EXPECT_FALSE(ui.windowOpen(PreviewWindowNumber));
    EXPECT_FALSE(program.preview().previewOpen());
    EXPECT_EQ(ui.cursorShape, CursorShape::Arrow);
    EXPECT_EQ(ui.log.back(), "releaseCapture");
}

TEST_F(PreviewTest, ALinePlacedWithTwoPresses) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    // The thumb position selects the form slot, here 45, a line: the first press fills PosX and
    // PosY, the second Param2 and Param3.
    ui.pressScrollBar(FormDialogNumber, FormControl::FieldScrollBar, EventKind::HorizontalThumb, 45);
    // The preview was not opened before, so this button has to open it as well as start the
    // placement.
    ui.pressButton(FormDialogNumber, FormControl::Place);
    ui.runUntilIdle();
    EXPECT_EQ(ui.cursorShape, CursorShape::Cross);

    pressPreviewAt(40, 80);  // 100 and 200 tenths
    EXPECT_EQ(program.form.text(45, FieldText::PosX), "100");
    EXPECT_EQ(program.form.text(45, FieldText::PosY), "200");
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::PosX).def.text, "100");
    EXPECT_EQ(ui.cursorShape, CursorShape::Cross);

    // At 0.4 pixels per tenth, -3 becomes -7.5 and is stored as -8, while 81 becomes 202.5 and is
    // stored as 202. Neither cutting towards zero nor rounding halves away from zero gives both
    // results.
    pressPreviewAt(-3, 81);  // left of the preview still places
    EXPECT_EQ(program.form.text(45, FieldText::Param2), "-8");
    EXPECT_EQ(program.form.text(45, FieldText::Param3), "202");
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::Param2).def.text, "-8");
    EXPECT_EQ(ui.cursorShape, CursorShape::Arrow);
    EXPECT_EQ(drawn("line").size(), 4u);  // a second point left of the origin draws no line

    ui.pressButton(FormDialogNumber, FormControl::Place);
    pressPreviewAt(40, 80);
    pressPreviewAt(100, 81);
    // The end point is drawn from the stored tenths, not from the mouse: 81 pixels were kept as
    // 202 tenths, which is 80.8 pixels and is drawn at 80.
    EXPECT_EQ(drawn("line").back(), "line 40,80,100,80");

    pressPreviewAt(20, 20);  // nothing pending: nothing changes
    EXPECT_EQ(program.form.text(45, FieldText::PosX), "100");
}

TEST_F(PreviewTest, AFixedTextPlacedWithOnePressIncludingTheScroll) {
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressScrollBar(FormDialogNumber, FormControl::FieldScrollBar, EventKind::HorizontalThumb, 20);
    ui.pressButton(FormDialogNumber, FormControl::Place);
    ui.runUntilIdle();
    scroll(EventKind::VerticalThumb, 2);
    pressPreviewAt(4, 500);  // outside the client area below: no placement
    EXPECT_EQ(program.form.text(20, FieldText::PosX), "");
    // The placement is still pending after the press outside. Here 4 pixels are 10 tenths, and 8
    // pixels are 20 tenths plus the 200 scrolled away, hence 220.
    pressPreviewAt(4, 8);
    EXPECT_EQ(program.form.text(20, FieldText::PosX), "10");
    EXPECT_EQ(program.form.text(20, FieldText::PosY), "220");
    EXPECT_EQ(ui.cursorShape, CursorShape::Arrow);
}

}  // namespace
}  // namespace orv::testing
