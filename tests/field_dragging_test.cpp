#include <gtest/gtest.h>

#include "fakes/recording_canvas.h"
#include "form/placement_history.h"
#include "program_fixture.h"

// Dragging fields and shape corners in the preview on the fake screen of
// 0.4 pixels per tenth of a millimetre; taking the placements back.

namespace orv::testing {
namespace {

constexpr int Text = 20;
constexpr int Frame = 40;
constexpr int Circle = 50;

class FieldDraggingTest : public ProgramTest {
protected:
    FieldDraggingTest() {
        set(Text, FieldText::PosX, "100");
        set(Text, FieldText::PosY, "100");
        set(Text, FieldText::Param1, "Hallo");  // drawn from (40, 40)
        set(Frame, FieldText::PosX, "100");
        set(Frame, FieldText::PosY, "300");
        set(Frame, FieldText::Param2, "500");  // the corner at (200, 160)
        set(Frame, FieldText::Param3, "400");
        set(Circle, FieldText::PosX, "500");
        set(Circle, FieldText::PosY, "500");
        set(Circle, FieldText::Param2, "200");  // the corner at (240, 240)
        set(Circle, FieldText::Param3, "200");
        ui.measuresTexts = true;  // a text's box is known by its extent
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.pressButton(FormDialogNumber, FormControl::Preview);
        ui.runUntilIdle();
    }

    void set(int slot, int k, const std::string& text) { program.form.fields[slot].fieldText[k] = text; }
    const std::string& text(int slot, int k) const { return program.form.text(slot, k); }

    void mouse(EventKind kind, int x, int y) {
        ui.setCursor({x, y});
        ui.queueEvent({kind, WindowRef::window(PreviewWindowNumber), 0, ControlUse::None, {x, y}, 0});
        ui.runUntilIdle();
    }
    void drag(Point from, Point to) {
        mouse(EventKind::LeftPress, from.x, from.y);
        mouse(EventKind::PointerMove, (from.x + to.x) / 2, (from.y + to.y) / 2);
        mouse(EventKind::PointerMove, to.x, to.y);
        mouse(EventKind::LeftRelease, to.x, to.y);
    }
    void key(EditCommand command, WindowRef window) {
        Event event{EventKind::EditKey, window, 0, ControlUse::None, {0, 0}, 0};
        event.command = command;
        ui.queueEvent(event);
        ui.runUntilIdle();
    }
    std::string shownInDialog(int id) const { return ui.control(FormDialogNumber, id).def.text; }
    std::vector<std::string> texts() const { return callsOf(ui.windows.at(PreviewWindowNumber).drawing, "text"); }
};

TEST_F(FieldDraggingTest, ADraggedFieldTakesItsNewPlaceShownInTheDialog) {
    drag({42, 45}, {82, 65});  // 40 and 20 pixels: 100 and 50 tenths
    EXPECT_EQ(text(Text, FieldText::PosX), "200");
    EXPECT_EQ(text(Text, FieldText::PosY), "150");
    EXPECT_EQ(program.form.currentField, Text);
    EXPECT_EQ(shownInDialog(FormControl::SlotNumber), "20");
    EXPECT_EQ(shownInDialog(FormControl::PosX), "200");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].starts_with("text 80,60 ")) << texts()[0];

    // A press released where it was pressed moves nothing; nor does one
    // beside every field.
    mouse(EventKind::LeftPress, 82, 62);
    mouse(EventKind::LeftRelease, 82, 62);
    drag({300, 20}, {350, 60});
    EXPECT_EQ(text(Text, FieldText::PosX), "200");
    EXPECT_EQ(text(Text, FieldText::PosY), "150");
}

// While the button is held the place it would go is outlined over the
// preview, which is drawn anew only at the release.
TEST_F(FieldDraggingTest, TheDraggedFieldIsOutlinedWhereItWouldGo) {
    const std::vector<DrawnField> drawn = program.preview().drawnFields();
    const auto drawnText =
        std::find_if(drawn.begin(), drawn.end(), [](const DrawnField& field) { return field.slot == Text; });
    ASSERT_NE(drawnText, drawn.end());
    const DeviceBox& box = drawnText->box;
    EXPECT_EQ(box.left, 40);
    EXPECT_EQ(box.top, 40);
    mouse(EventKind::LeftPress, 42, 45);
    mouse(EventKind::PointerMove, 62, 55);
    EXPECT_EQ(ui.windowOutlines[PreviewWindowNumber],
              (Rect{{box.left + 20, box.top + 10}, {box.right - box.left, box.bottom - box.top}}));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].starts_with("text 40,40 ")) << texts()[0];
    mouse(EventKind::LeftRelease, 62, 55);
    EXPECT_EQ(ui.windowOutlines[PreviewWindowNumber], std::nullopt);
    EXPECT_EQ(text(Text, FieldText::PosX), "150");
}

// A press without its release, then a click beside every field: the click
// moves nothing.
TEST_F(FieldDraggingTest, AReleaseThatNeverCameMovesNothingLater) {
    mouse(EventKind::LeftPress, 42, 45);
    mouse(EventKind::PointerMove, 62, 55);
    mouse(EventKind::LeftPress, 300, 20);
    mouse(EventKind::LeftRelease, 350, 60);
    EXPECT_EQ(text(Text, FieldText::PosX), "100");
    EXPECT_EQ(text(Text, FieldText::PosY), "100");
    EXPECT_EQ(ui.windowOutlines[PreviewWindowNumber], std::nullopt);
}

// A turned text is taken where it is drawn, upwards from its place for a
// quarter turn, and not where it would stand unturned.
TEST_F(FieldDraggingTest, ATurnedTextIsTakenWhereItIsDrawn) {
    program.form.fields[Text].fieldFont[FieldFont::Angle] = 900;
    ui.pressButton(FormDialogNumber, FormControl::Preview);
    ui.runUntilIdle();
    const std::vector<DrawnField> drawn = program.preview().drawnFields();
    const auto turned =
        std::find_if(drawn.begin(), drawn.end(), [](const DrawnField& field) { return field.slot == Text; });
    ASSERT_NE(turned, drawn.end());
    const DeviceBox& box = turned->box;
    EXPECT_EQ(box.left, 40);
    EXPECT_EQ(box.bottom, 40);
    EXPECT_LT(box.top, 40 - GripMargin);
    drag({60, 45}, {80, 45});  // below the turned text: nothing taken
    EXPECT_EQ(text(Text, FieldText::PosX), "100");
    drag({42, 35}, {62, 35});
    EXPECT_EQ(text(Text, FieldText::PosX), "150");
}

TEST_F(FieldDraggingTest, ACornerDragSetsTheSecondPointOrTheDiameters) {
    drag({201, 159}, {241, 179});
    EXPECT_EQ(text(Frame, FieldText::Param2), "600");
    EXPECT_EQ(text(Frame, FieldText::Param3), "450");
    EXPECT_EQ(text(Frame, FieldText::PosX), "100");
    EXPECT_EQ(shownInDialog(FormControl::Param2), "600");

    drag({240, 240}, {260, 250});  // the corner moves half as far as the diameters grow
    EXPECT_EQ(text(Circle, FieldText::Param2), "300");
    EXPECT_EQ(text(Circle, FieldText::Param3), "250");

    drag({60, 170}, {70, 180});  // inside the frame: the whole frame moves
    EXPECT_EQ(text(Frame, FieldText::PosX), "125");
    EXPECT_EQ(text(Frame, FieldText::PosY), "325");
    EXPECT_EQ(text(Frame, FieldText::Param2), "600");

    // A text inside the frame is taken before it.
    set(Text, FieldText::PosY, "400");  // drawn from (40, 160)
    program.preview().redrawPreview();
    drag({55, 165}, {75, 165});
    EXPECT_EQ(text(Text, FieldText::PosX), "150");
    EXPECT_EQ(text(Frame, FieldText::PosX), "125");
}

TEST_F(FieldDraggingTest, ThePointerShowsWhatAPressWouldTake) {
    mouse(EventKind::PointerMove, 45, 45);
    EXPECT_EQ(ui.windowCursors[PreviewWindowNumber], CursorShape::Move);
    mouse(EventKind::PointerMove, 200, 160);
    EXPECT_EQ(ui.windowCursors[PreviewWindowNumber], CursorShape::Corner);
    mouse(EventKind::PointerMove, 350, 20);
    EXPECT_EQ(ui.windowCursors[PreviewWindowNumber], CursorShape::Arrow);
}

TEST_F(FieldDraggingTest, UndoAndRedoInThePreviewAndTheFormDialog) {
    drag({42, 45}, {82, 65});
    drag({201, 159}, {241, 179});
    key(EditCommand::Undo, WindowRef::window(PreviewWindowNumber));
    EXPECT_EQ(text(Frame, FieldText::Param2), "500");
    EXPECT_EQ(shownInDialog(FormControl::SlotNumber), "40");
    key(EditCommand::Undo, WindowRef::dialog(FormDialogNumber));
    EXPECT_EQ(text(Text, FieldText::PosX), "100");
    EXPECT_EQ(shownInDialog(FormControl::PosX), "100");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].starts_with("text 40,40 ")) << texts()[0];
    key(EditCommand::Undo, WindowRef::window(PreviewWindowNumber));  // nothing left
    EXPECT_EQ(text(Text, FieldText::PosX), "100");

    key(EditCommand::Redo, WindowRef::dialog(FormDialogNumber));
    EXPECT_EQ(text(Text, FieldText::PosX), "200");
    // A placement with "Setzen" is taken back the same way.
    ui.pressButton(FormDialogNumber, FormControl::Place);
    ui.runUntilIdle();
    mouse(EventKind::LeftPress, 20, 20);
    mouse(EventKind::LeftRelease, 20, 20);
    EXPECT_EQ(text(Text, FieldText::PosX), "50");
    key(EditCommand::Undo, WindowRef::window(PreviewWindowNumber));
    EXPECT_EQ(text(Text, FieldText::PosX), "200");
    // Ctrl+Z in the data dialog is no placement's business.
    key(EditCommand::Undo, WindowRef::dialog(DataDialogNumber));
    EXPECT_EQ(text(Text, FieldText::PosX), "200");
}

TEST_F(FieldDraggingTest, TheWholeSheetIsNotDraggedIn) {
    program.preview().showWholeSheet(true);
    program.preview().redrawPreview();
    drag({42, 45}, {82, 65});
    EXPECT_EQ(text(Text, FieldText::PosX), "100");
}

Placement movedTo(int x) {
    return Placement{Text, FieldText::PosX, FieldText::PosY, std::to_string(x - 1), "0", std::to_string(x), "0"};
}

// The last 20 placements are kept; a new one forgets what was undone; a
// slot changed since its placement ends the history.
TEST(PlacementHistoryTest, KeepsTheLastTwentyAndOnlyWhatStillHolds) {
    FormModel form;
    PlacementHistory history;
    for (int x = 1; x <= 25; ++x) {
        history.record(movedTo(x));
        form.fields[Text].fieldText[FieldText::PosX] = std::to_string(x);
        form.fields[Text].fieldText[FieldText::PosY] = "0";
    }
    for (int k = 0; k < 20; ++k) EXPECT_EQ(history.undo(form), Text);
    EXPECT_EQ(history.undo(form), std::nullopt);
    EXPECT_EQ(form.text(Text, FieldText::PosX), "5");
    EXPECT_EQ(history.redo(form), Text);
    EXPECT_EQ(form.text(Text, FieldText::PosX), "6");

    history.record(movedTo(7));
    form.fields[Text].fieldText[FieldText::PosX] = "7";
    EXPECT_EQ(history.redo(form), std::nullopt);
    EXPECT_EQ(history.undoable(), 2u);

    form.fields[Text].fieldText[FieldText::PosX] = "99";  // typed in the dialog, or another form loaded
    EXPECT_EQ(history.undo(form), std::nullopt);
    EXPECT_EQ(form.text(Text, FieldText::PosX), "99");
    EXPECT_EQ(history.undoable(), 0u);
}

}  // namespace
}  // namespace orv::testing
