/*
 * Drives the data dialog of a running program through a fake user interface and compares what the
 * controls show with what the record store holds. A test queues the answers to the message boxes
 * and file dialogs it expects, then types or presses, and lets runUntilIdle handle the events
 * before it looks at the results. Typed text stays in the edit rows until scrolling, saving,
 * adding a record or storeEdits puts it into the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_fixtures.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using DataDialogTest = ProgramTest;

TEST_F(DataDialogTest, StartUpShowsTheDataDialogWithOneEmptyRecord) {
    const FakeDialog& dialog = ui.dialogs.at(DataDialogNumber);
    EXPECT_EQ(dialog.def.title, "ORVANTI 1.11 Datendialog");
    EXPECT_EQ((Point{dialog.def.x, dialog.def.y}), (Point{0, 0}));
    EXPECT_EQ((Size{dialog.def.width, dialog.def.height}), (Size{640, 480}));
    EXPECT_EQ(dialog.def.fontFace, "Arial");
    EXPECT_EQ(dialog.def.fontPixelHeight, 13);
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.background, rgb(192, 192, 192));
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_FALSE(ui.dialogExists(FormDialogNumber));

    // The edit rows cover fields 1 to 19; field 20 has none, so tests set and read it through the
    // store.
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(shown(DataControl::rowEdit(k)), "") << "row " << k;
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 1");
    const FakeControl& bar = ui.control(DataDialogNumber, DataControl::RecordScrollBar);
    // Positions count from 1, so a single record gives the range 1 to 1 and leaves nowhere to
    // scroll.
    EXPECT_EQ(bar.scrollMin, 1);
    EXPECT_EQ(bar.scrollMax, 1);
    EXPECT_EQ(bar.scrollPos, 1);
}

TEST_F(DataDialogTest, ControlsStandAtTheirPlaces) {
    struct Expected {
        int id;
        ControlKind kind;
        const char* text;
        int x, y, w, h;
    };
    // Rows stand 20 apart, so row 19 is at 20 + 18 * 20 = 380. The scroll bar begins level with
    // row 1 and is 377 high, so it ends at 397, the lower edge of row 19 (380 + 17).
    const Expected table[] = {
        {DataControl::Heading, ControlKind::LabelCentred, "Dateneingabe", 20, 0, 595, 20},
        {DataControl::rowCaption(1), ControlKind::LabelLeft, "", 20, 20, 100, 17},
        {DataControl::rowCaption(19), ControlKind::LabelLeft, "", 20, 380, 100, 17},
        {DataControl::rowEdit(19), ControlKind::Edit, "", 125, 380, 465, 17},
        {DataControl::Delete, ControlKind::PushButton, u8"Löschen"_cp1252, 100, 400, 70, 20},
        {DataControl::RecordScrollBar, ControlKind::VerticalScrollBar, "", 600, 20, 20, 377},
        {DataControl::End, ControlKind::PushButton, "Ende", 500, 422, 40, 20},
        {DataControl::Import, ControlKind::PushButton, "Import", 550, 400, 70, 20},
    };
    for (const Expected& e : table) {
        const ControlDef& c = ui.control(DataDialogNumber, e.id).def;
        EXPECT_EQ(c.kind, e.kind) << e.id;
        EXPECT_EQ(c.text, e.text) << e.id;
        EXPECT_EQ((std::array{c.x, c.y, c.width, c.height}), (std::array{e.x, e.y, e.w, e.h})) << e.id;
    }
    // Only the 19 edit rows take the tab key, in row order.
    std::vector<int> tabStops;
    for (const FakeControl& c : ui.dialogs.at(DataDialogNumber).controls) {
        if (c.def.tabStop) tabStops.push_back(c.def.id);
    }
    // A wrong count has to end the test, because front and back are undefined on an empty vector.
    ASSERT_EQ(tabStops.size(), 19u);
    EXPECT_EQ(tabStops.front(), DataControl::rowEdit(1));
    EXPECT_EQ(tabStops.back(), DataControl::rowEdit(19));
}

// One press on the bar: the length of the visible list, the position before the press and the
// position expected after it. "thumb" matters for VerticalThumb alone.
struct ScrollCase {
    int visible;
    int from;
    EventKind action;
    int thumb;
    int expected;
    // GoogleTest finds this friend by argument-dependent lookup and prints a failing parameter
    // with it.
    friend void PrintTo(const ScrollCase& c, std::ostream* os) {
        *os << c.visible << " visible from " << c.from << ' ' << actionName(c.action);
        if (c.action == EventKind::VerticalThumb) *os << ' ' << c.thumb;
    }

    static const char* actionName(EventKind action) {
        switch (action) {
            case EventKind::LineUp: return "LineUp";
            case EventKind::LineDown: return "LineDown";
            case EventKind::PageUp: return "PageUp";
            case EventKind::PageDown: return "PageDown";
            case EventKind::VerticalThumb: return "VerticalThumb";
            case EventKind::LineRight: return "LineRight";
            default: return "other";
        }
    }
};

class RecordScrollTest : public ProgramTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(RecordScrollTest, PressOnTheScrollBarMovesWithinTheVisibleList) {
    const ScrollCase& c = GetParam();
    fillRecords(c.visible);
    showPosition(c.from);
    ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, c.action, c.thumb);
    ui.runUntilIdle();
    // Store, bar and label must agree. The label shows a record number, which equals the position
    // here because no filter hides a record.
    EXPECT_EQ(program.records.currentPosition, c.expected);
    EXPECT_EQ(ui.control(DataDialogNumber, DataControl::RecordScrollBar).scrollPos, c.expected);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer " + std::to_string(c.expected));
}

// A page is 10 records: from 8 of 20, PageDown gives 18, while PageUp would give -2 and stops at
// 1. From 3 of 5, PageDown would give 13 and stops at 5. The thumb is held to the list as well: 9
// in a list of one and 0 in a list of 20 both give 1.
INSTANTIATE_TEST_SUITE_P(
    Clamps, RecordScrollTest,
    ::testing::Values(ScrollCase{5, 5, EventKind::LineDown, 0, 5}, ScrollCase{5, 3, EventKind::PageDown, 0, 5},
                      ScrollCase{20, 8, EventKind::PageUp, 0, 1}, ScrollCase{20, 8, EventKind::PageDown, 0, 18},
                      ScrollCase{20, 8, EventKind::LineUp, 0, 7}, ScrollCase{1, 1, EventKind::LineDown, 0, 1},
                      ScrollCase{1, 1, EventKind::PageUp, 0, 1}, ScrollCase{1, 1, EventKind::VerticalThumb, 9, 1},
                      ScrollCase{20, 1, EventKind::VerticalThumb, 12, 12},
                      ScrollCase{20, 4, EventKind::VerticalThumb, 0, 1},
                      // a horizontal action is no move of this bar
                      ScrollCase{20, 4, EventKind::LineRight, 0, 4}));

TEST_F(DataDialogTest, ScrollingStoresTheRowsCutTo254AndLeavesField20Alone) {
    fillRecords(2);
    program.records.setField(1, 20, "A.TXT\r");
    ui.type(DataDialogNumber, DataControl::rowEdit(3), "Meier");
    ui.type(DataDialogNumber, DataControl::rowEdit(4), std::string(300, 'x'));
    // Leaving record 1 is what stores its rows. Row 4 was empty when it was shown, so 254 of the
    // 300 typed characters are kept.
    ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, EventKind::LineDown);
    ui.runUntilIdle();

    EXPECT_EQ(program.records.field(1, 3), "Meier");
    EXPECT_EQ(program.records.field(1, 4), std::string(254, 'x'));
    EXPECT_EQ(program.records.field(1, 20), "A.TXT\r");
    EXPECT_EQ(shown(DataControl::rowEdit(3)), "");  // record 2 is shown now
}

TEST_F(DataDialogTest, ALongValueNobodyEditedStaysWholeWhenScrolledAwayAndBack) {
    const std::string loaded(300, 'L');
    program.records.setField(1, 5, loaded);
    fillRecords(2);
    // Unless the row shows all 300 characters, the checks below say nothing about how an untouched
    // value is stored.
    ASSERT_EQ(shown(DataControl::rowEdit(5)), loaded);
    // Record 1 is left twice, by the first and the last LineDown, and neither time may its
    // untouched row shorten the field.
    for (EventKind action : {EventKind::LineDown, EventKind::LineUp, EventKind::LineDown}) {
        ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, action);
        ui.runUntilIdle();
    }
    EXPECT_EQ(program.records.field(1, 5), loaded);
    // Typing into it keeps it whole; the row takes no more than it showed.
    showPosition(1);
    // The row showed 300 characters, so its limit is 300 and not 254: of the 301 typed, just the
    // "!" is lost.
    ui.type(DataDialogNumber, DataControl::rowEdit(5), loaded + "!");
    program.dataDialog().storeEdits();
    EXPECT_EQ(program.records.field(1, 5), loaded);
}

TEST_F(DataDialogTest, TypingIntoAStoreWithoutRecordsMakesRecordOne) {
    struct Case {
        const char* what;
        int button;  // stores the rows first
        int recordCount;
        int visibleCount;
    };
    // Both buttons first turn the typed row into record 1. "Neueintrag" then adds a record of its
    // own, hence 2.
    const Case cases[] = {
        {"Speichern", DataControl::Save, 1, 1},
        {"Neueintrag", DataControl::NewRecord, 2, 2},
    };
    // Five header lines come first, so field 2 of record 1 has index 5 + 1 = 6. The other fields
    // are empty lines, 25 lines in all.
    std::vector<std::string> saved{"Version 1.1", "", "", "", "", "", "Anna"};
    saved.resize(5 + 20, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew in each pass, because the first pass saves a record into it. A header with
        // nothing behind it loads as a store without records.
        writeFile("leer.dat", "Version 1.1\r\n\r\n\r\n\r\n\r\n");
        ui.answerFileDialog("leer.dat");
        ui.pressButton(DataDialogNumber, DataControl::Load);
        ui.runUntilIdle();
        ASSERT_EQ(program.records.recordCount, 0);
        ui.type(DataDialogNumber, DataControl::rowEdit(2), "Anna");
        if (c.button == DataControl::Save) ui.answerFileDialog("leer.dat");
        ui.pressButton(DataDialogNumber, c.button);
        ui.runUntilIdle();
        EXPECT_EQ(program.records.recordCount, c.recordCount);
        EXPECT_EQ(program.records.visibleCount, c.visibleCount);
        EXPECT_EQ(program.records.field(1, 2), "Anna");
        // A new record starts empty.
        EXPECT_EQ(shown(DataControl::rowEdit(2)), c.recordCount == 2 ? "" : "Anna");
        if (c.button == DataControl::Save) {
            EXPECT_EQ(readFile("leer.dat"), crlfLines(saved));
        }
    }
    // Without typing, nothing is made; "Neueintrag" then makes an empty record 1.
    writeFile("leer.dat", "Version 1.1\r\n\r\n\r\n\r\n\r\n");
    ui.answerMessageBox(1);  // the new record was never saved: "Trotzdem laden?" "Ja"
    ui.answerFileDialog("leer.dat");
    ui.pressButton(DataDialogNumber, DataControl::Load);
    ui.runUntilIdle();
    // Nothing was typed since loading, so storing the empty rows before the save must not create a
    // record.
    ui.answerFileDialog("leer.dat");
    ui.pressButton(DataDialogNumber, DataControl::Save);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.recordCount, 0);
    program.records.setField(1, 7, "alt");  // left over from earlier typing
    // Here the count goes from 0 to 1 and not to 2, since no typed row comes first. The old text
    // in field 7 must not turn up in the new record.
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.recordCount, 1);
    EXPECT_EQ(program.records.field(1, 7), "");
}

TEST_F(DataDialogTest, CaptionsFollowTheFormAndTheRecordNumberNotThePosition) {
    program.form.fields[3].fieldText[FieldText::Designation] = "Name";
    fillRecords(8);
    // Record 7 is the one match, so the visible list has a single entry: position 1, number 7.
    // Term and value go straight into the store, so rebuildAndShow has to be called for the dialog
    // to follow.
    program.records.filterTerms[1] = "x";
    program.records.setField(7, 1, "xy");
    program.dataDialog().rebuildAndShow();

    EXPECT_EQ(program.records.currentPosition, 1);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 7");
    EXPECT_EQ(shown(DataControl::rowCaption(3)), "Name");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "xy");
}

TEST_F(DataDialogTest, FilterMatchingNothingIsReportedAndShowsAll) {
    fillRecords(3);
    program.records.filterTerms[2] = "nirgends";
    ui.answerMessageBox(1);
    program.dataDialog().rebuildAndShow();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Es ist kein Datensatz vorhanden, der angezeigt werden könnte."_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].buttons, "Filter aus");
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Exclamation);
    // All three records are visible again although the filter term itself stays in the store.
    EXPECT_EQ(program.records.visibleCount, 3);
    EXPECT_EQ(program.records.filterTerms[2], "nirgends");
}

TEST_F(DataDialogTest, ThePreviewIsBroughtToTheFrontWhenARecordIsShown) {
    ui.pressButton(DataDialogNumber, DataControl::Preview);
    ui.runUntilIdle();
    // Emptied so that front() is the first call made by showRecord and not one left from opening
    // the preview.
    ui.log.clear();
    program.dataDialog().showRecord();
    EXPECT_EQ(ui.log.front(), loggedCall("raiseWindow", PreviewWindowNumber));
}

}  // namespace
}  // namespace orv::testing
