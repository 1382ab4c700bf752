/*
 * Drives the form dialog against a fake user interface and checks the traffic between its controls
 * and the form model in both directions. showFieldInDialog copies the current slot and the form
 * settings into the controls; storeDialogToModel writes them back. A scroll does both: it stores
 * the slot being left, moves currentField and shows the new slot. The tests therefore change the
 * model and show it, or type into controls and store, and look at the other side.
 */
#include <gtest/gtest.h>

#include "fakes/fake_ui.h"
#include "form/form_controls.h"
#include "form/form_dialog.h"
#include "platform/window_numbers.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// Each test starts with the dialog built and slot 1 of a new form on display.
class FormDialogTest : public ::testing::Test {
protected:
    // The controls must exist before the other two calls can set the scroll bar and fill the
    // texts.
    FormDialogTest() {
        dialog.build();
        dialog.updateFieldScrollBar();
        dialog.showFieldInDialog();
    }

    const std::string& shown(int id) const { return ui.control(FormDialogNumber, id).def.text; }
    bool checked(int id) const { return ui.control(FormDialogNumber, id).checked; }

    // The thumb position counts for HorizontalThumb only; the other kinds leave it at 0.
    void scroll(EventKind kind, int thumb = 0) {
        dialog.onFieldScroll(
            {kind, WindowRef::dialog(FormDialogNumber), FormControl::FieldScrollBar, ControlUse::None, {0, 0}, thumb});
    }

    FakeUi ui;
    FormModel form;
    // Declared last because it is constructed from ui and form and goes on working on them;
    // members are constructed in the order of their declaration.
    FormDialog dialog{ui, form};
};

TEST_F(FormDialogTest, TheFirstShowReplacesEveryInitialCaption) {
    EXPECT_EQ(ui.dialogs.at(FormDialogNumber).def.title, "ORVANTI 1.11 Formulardialog");
    // The controls are built with placeholder texts. One still there after the first show would
    // mean that a control was never filled from the model.
    for (const FakeControl& c : ui.dialogs.at(FormDialogNumber).controls) {
        if (c.def.kind == ControlKind::Edit || c.def.kind == ControlKind::ScrollingEdit ||
            c.def.id == FormControl::SlotNumber) {
            EXPECT_NE(c.def.text, "123") << c.def.id;
            EXPECT_NE(c.def.text, "TEXT") << c.def.id;
            EXPECT_NE(c.def.text, "12") << c.def.id;
        }
    }
    EXPECT_EQ(shown(FormControl::SlotNumber), "1");
    EXPECT_EQ(shown(FormControl::FieldType), "Edit");
    EXPECT_EQ(shown(FormControl::Param1Caption), "(Text davor)");
    EXPECT_EQ(shown(FormControl::Param2Caption), "");
    EXPECT_EQ(shown(FormControl::FontName), "Arial");
    EXPECT_EQ(shown(FormControl::FontSize), "14");
    EXPECT_EQ(shown(FormControl::FontStyle), "");
    EXPECT_TRUE(checked(FormControl::AlignLeft));
    // The range ends at the last slot, so a scroll position is a slot number without conversion.
    EXPECT_EQ(ui.control(FormDialogNumber, FormControl::FieldScrollBar).scrollMax, 69);
}

TEST_F(FormDialogTest, FieldScrollMovesBetweenSlotsAndGroups) {
    struct Case {
        int from;
        EventKind kind;
        int thumb;
        int to;
    };
    // Line steps stop at slots 1 and 69. Page steps go to the start of a group: from 45 back to
    // 40, but from 40, already a start, back to 20. A thumb position of 99 is cut to 69, and a
    // vertical step leaves the slot alone.
    const Case table[] = {
        {69, EventKind::LineRight, 0, 69},       {1, EventKind::LineLeft, 0, 1},
        {5, EventKind::PageRight, 0, 20},        {20, EventKind::PageRight, 0, 40},
        {66, EventKind::PageRight, 0, 68},       {68, EventKind::PageRight, 0, 69},
        {69, EventKind::PageRight, 0, 69},       {45, EventKind::PageLeft, 0, 40},
        {40, EventKind::PageLeft, 0, 20},        {25, EventKind::PageLeft, 0, 1},
        {3, EventKind::PageLeft, 0, 1},          {69, EventKind::PageLeft, 0, 68},
        {3, EventKind::HorizontalThumb, 50, 50}, {3, EventKind::HorizontalThumb, 99, 69},
        {3, EventKind::LineDown, 0, 3},
    };
    for (const Case& c : table) {
        form.currentField = c.from;
        // The controls must hold slot c.from before the scroll, which stores them there; otherwise
        // the texts of the previous case's slot would end up in it.
        dialog.showFieldInDialog();
        scroll(c.kind, c.thumb);
        EXPECT_EQ(form.currentField, c.to) << c.from;
        EXPECT_EQ(ui.control(FormDialogNumber, FormControl::FieldScrollBar).scrollPos, c.to);
        EXPECT_EQ(shown(FormControl::SlotNumber), std::to_string(c.to));
    }
}

TEST_F(FormDialogTest, ScrollingStoresTheSlotBeingLeft) {
    form.currentField = 3;
    form.fields[3].fieldFont[FieldFont::Pitch] = 1;
    dialog.showFieldInDialog();
    ui.type(FormDialogNumber, FormControl::PosX, "150");
    ui.type(FormDialogNumber, FormControl::settingEdit(FormSetting::LabelWidth), "700");
    scroll(EventKind::LineRight);
    // Slot 4 is on display now and has no position of its own, so the typed 150 has not moved
    // along with the scroll.
    EXPECT_EQ(shown(FormControl::PosX), "");
    scroll(EventKind::LineLeft);
    EXPECT_EQ(shown(FormControl::PosX), "150");
    EXPECT_EQ(form.text(3, FieldText::PosX), "150");
    // A setting belongs to the whole form, yet it is stored by the same scroll as the slot's
    // fields.
    EXPECT_EQ(form.setting(FormSetting::LabelWidth), "700");
    // The pitch does not survive the round trip unchanged: 1 comes back as 2.
    EXPECT_EQ(form.font(3, FieldFont::Pitch), 2);
    EXPECT_EQ(form.setting(FormSetting::ListOutput), "aus");
    EXPECT_EQ(form.text(3, FieldText::PrintOnce), "aus");
}

// A value longer than an edit takes, from a file, stays whole unless edited.
TEST_F(FormDialogTest, AStoreKeepsUneditedLongValuesWhole) {
    const std::string text(300, 'T');
    form.fields[1].fieldText[FieldText::Designation] = text;
    form.settings[FormSetting::LabelWidth] = text;
    form.fields[1].fieldText[FieldText::PosX] = text;
    dialog.showFieldInDialog();
    // The edit cuts these 301 characters to what it already showed, so the store sees no change
    // and keeps the 300 from the model.
    ui.type(FormDialogNumber, FormControl::PosX, text + "x");
    dialog.storeDialogToModel();
    EXPECT_EQ(form.text(1, FieldText::Designation), text);
    EXPECT_EQ(form.setting(FormSetting::LabelWidth), text);
    EXPECT_EQ(form.text(1, FieldText::PosX), text);  // the edit takes no more than it showed
}

TEST_F(FormDialogTest, RightAndCentredAlignmentOnlyWithoutAnAngle) {
    ui.setChecked(FormDialogNumber, FormControl::AlignCentred, true);
    ui.type(FormDialogNumber, FormControl::Angle, "900");
    dialog.storeDialogToModel();
    // With an angle of 900 the ticked centred box is overruled, and the store writes left
    // alignment. The next show then brings the boxes in line with the model.
    EXPECT_EQ(form.text(1, FieldText::Alignment), "links");
    EXPECT_EQ(form.font(1, FieldFont::Angle), 900);
    dialog.showFieldInDialog();
    EXPECT_TRUE(checked(FormControl::AlignLeft));
    EXPECT_FALSE(checked(FormControl::AlignCentred));

    // An empty angle counts as none, so right alignment is accepted again.
    ui.type(FormDialogNumber, FormControl::Angle, "");
    ui.setChecked(FormDialogNumber, FormControl::AlignRight, true);
    dialog.storeDialogToModel();
    EXPECT_EQ(form.text(1, FieldText::Alignment), "rechts");

    form.fields[1].fieldText[FieldText::Alignment] = "Rechts";  // not exactly "rechts": left
    dialog.showFieldInDialog();
    EXPECT_TRUE(checked(FormControl::AlignLeft));
}

TEST_F(FormDialogTest, StyleTextAndCaptionsFollowTheSlot) {
    form.currentField = 50;
    form.fields[50].fieldFont[FieldFont::Weight] = 700;
    form.fields[50].fieldFont[FieldFont::Underline] = 1;
    form.fields[50].fieldFont[FieldFont::Size] = 105;
    dialog.showFieldInDialog();
    // The leading space belongs to the text: each word after "kursiv" brings its own space, which
    // stays when "kursiv" is absent.
    EXPECT_EQ(shown(FormControl::FontStyle), " fett unterstrichen");
    // The model holds this size in tenths: 105 is shown as 10.5.
    EXPECT_EQ(shown(FormControl::FontSize), "10.5");
    EXPECT_EQ(shown(FormControl::FieldType), "Kreis");
    EXPECT_EQ(shown(FormControl::Param2Caption), "x - D.");
    EXPECT_EQ(shown(FormControl::Param4Caption), u8"(Stärke)"_cp1252);

    form.fields[50].fieldFont[FieldFont::Italic] = 1;
    dialog.showFieldInDialog();
    EXPECT_EQ(shown(FormControl::FontStyle), "kursiv fett unterstrichen");
}

// The comparison is case-sensitive: "An" counts as off.
TEST_F(FormDialogTest, ListOutputAndPrintOnceBoxesShowOnlyExactlyAn) {
    form.settings[FormSetting::ListOutput] = "an";
    form.fields[1].fieldText[FieldText::PrintOnce] = "An";
    dialog.showFieldInDialog();
    EXPECT_TRUE(checked(FormControl::ListOutput));
    EXPECT_FALSE(checked(FormControl::PrintOnce));
}

}  // namespace
}  // namespace orv::testing
