/*
 * Drives the font button of the form dialog and checks both directions: the request built from the
 * slot's stored numbers, and what a confirmed answer writes into the slot and its labels. An
 * answer is queued in fonts before the button is pressed, because the press runs until the program
 * is idle. The request is then read from fonts.requests, the result from the slot in the program's
 * form. Sizes are in tenths of a point throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "program_fixture.h"

namespace orv::testing {
namespace {

// The form dialog open on a slot; "Schriftart" pressed with the font dialog's
// answer queued.
class FontChoiceTest : public ProgramTest {
protected:
    // The tests start with slot 1 shown; another slot has to be reached through goToSlot.
    FontChoiceTest() {
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.runUntilIdle();
    }

    void goToSlot(int slot) {
        // The thumb position is the slot number itself.
        ui.pressScrollBar(FormDialogNumber, FormControl::FieldScrollBar, EventKind::HorizontalThumb, slot);
        ui.runUntilIdle();
    }

    void pressSchriftart() {
        ui.pressButton(FormDialogNumber, FormControl::Font);
        ui.runUntilIdle();
    }

    // A reference into the live form: writing through it bypasses the dialog, whose controls keep
    // showing the old values until a refresh.
    FieldDef& slot(int s) { return program.form.fields[s]; }
    const std::string& label(int id) const { return ui.control(FormDialogNumber, id).def.text; }

    // Fills in what the tests have in common. Weight, effects, colour and pitch keep the defaults
    // of FontChoice unless a test sets them.
    static FontChoice confirmed(const std::string& face, int pointSize, const std::string& style) {
        FontChoice choice;
        choice.confirmed = true;
        choice.font.face = face;
        choice.pointSize = pointSize;
        choice.styleName = style;
        return choice;
    }
};

TEST_F(FontChoiceTest, DefaultSlotOpensOnArialAndAnUnchangedConfirmKeepsItsSize) {
    FontChoice unchanged = confirmed("Arial", 140, "Regular");
    unchanged.font.weight = 400;
    unchanged.font.pitchAndFamily = 34;  // variable pitch reported with the family
    fonts.answer(unchanged);
    pressSchriftart();

    ASSERT_EQ(fonts.requests.size(), 1u);
    const FontRequest& request = fonts.requests[0];
    EXPECT_EQ(request.font.face, "Arial");
    EXPECT_EQ(request.font.height, 23);
    EXPECT_EQ(request.font.weight, 400);
    EXPECT_EQ(request.font.pitchAndFamily, 32);
    EXPECT_FALSE(request.font.italic);
    EXPECT_EQ(request.colour, 0u);
    EXPECT_EQ(request.styleName, "");
    EXPECT_EQ(request.pointSize, 140);

    EXPECT_EQ(slot(1).fieldFont[FieldFont::Size], 140);
    // The answer's 34 is 32 with 2 in the low bits for the pitch; the family is stored without
    // them.
    EXPECT_EQ(slot(1).fieldFont[FieldFont::Family], 32);
    EXPECT_EQ(slot(1).fieldText[FieldText::FontStyle], "Regular");
    EXPECT_EQ(label(FormControl::FontName), "Arial");
    EXPECT_EQ(label(FormControl::FontSize), "14");
    // The label does not repeat the stored style name: "Regular" shows as nothing, and a bold
    // italic face as "kursiv fett".
    EXPECT_EQ(label(FormControl::FontStyle), "");
}

TEST_F(FontChoiceTest, TheRequestTakesTheSlotsNumbersAsWholeNumbers) {
    struct Case {
        double size;
        int height;
        int pointSize;
    };
    // The expected height is a sixth of the size, cut toward zero: 137 / 6 = 22.8 gives 22, 5 / 6
    // gives 0, and -140 / 6 = -23.3 gives -23, not -24. The point size loses its fraction as well.
    const Case table[] = {{140, 23, 140}, {137, 22, 137}, {145.7, 24, 145}, {5, 0, 5}, {-140, -23, -140}};
    FieldDef& s = slot(1);
    s.fieldText[FieldText::FontName] = std::string(40, 'F');
    s.fieldFont[FieldFont::Weight] = 700.9;
    s.fieldFont[FieldFont::Italic] = 0.5;  // nothing left after truncation
    s.fieldFont[FieldFont::Underline] = 2;
    s.fieldFont[FieldFont::Family] = 18;
    s.fieldFont[FieldFont::CharSet] = 2;
    for (const Case& c : table) {
        s.fieldFont[FieldFont::Size] = c.size;
        // A cancel leaves the slot alone, so the other values set above hold for all the cases.
        fonts.answerCancel();
        pressSchriftart();
        const FontRequest& request = fonts.requests.back();
        EXPECT_EQ(request.font.height, c.height) << c.size;
        EXPECT_EQ(request.pointSize, c.pointSize) << c.size;
    }
    const FontRequest& request = fonts.requests.back();
    // The face name is cut to 32 of its 40 characters.
    EXPECT_EQ(request.font.face, std::string(32, 'F'));
    EXPECT_EQ(request.font.weight, 700);
    EXPECT_FALSE(request.font.italic);
    EXPECT_TRUE(request.font.underline);
    // 18 is 16 with 2 in the low bits, which are dropped from the request.
    EXPECT_EQ(request.font.pitchAndFamily, 16);
    EXPECT_EQ(request.font.charSet, 2);
}

TEST_F(FontChoiceTest, CancelChangesNothingAndLeavesTheDialogAsItWas) {
    // Leaving slot 3 once stores it as the button's own store will.
    goToSlot(3);
    goToSlot(4);
    goToSlot(3);
    FieldDef& s = slot(3);
    s.fieldText[FieldText::FontStyle] = "Fett";
    s.fieldFont[FieldFont::Weight] = 700;
    s.fieldFont[FieldFont::TextColour] = rgb(0, 128, 0);
    // Not shown yet: a refresh of the dialog would show it.
    s.fieldText[FieldText::FontName] = "Courier";
    // A real copy; s refers into the form and would follow a change, so comparing it with itself
    // would show nothing.
    const FieldDef before = s;

    fonts.answerCancel();
    pressSchriftart();

    ASSERT_EQ(fonts.requests.size(), 1u);
    EXPECT_EQ(fonts.requests[0].styleName, "Fett");
    EXPECT_EQ(fonts.requests[0].colour, rgb(0, 128, 0));
    EXPECT_EQ(s, before);
    // The slot already says "Courier", so the old name proves that a cancel does not refresh the
    // dialog.
    EXPECT_EQ(label(FormControl::FontName), "Arial");
}

TEST_F(FontChoiceTest, BoldItalicFaceIsStoredAndShownWithItsEffects) {
    FontChoice choice = confirmed("Liberation Serif", 105, "Bold Italic");
    choice.font.weight = 700;
    choice.font.italic = true;
    choice.font.strikeOut = true;
    choice.font.width = 9;
    choice.font.pitchAndFamily = 16;
    fonts.answer(choice);
    pressSchriftart();

    const FieldDef& s = slot(1);
    EXPECT_EQ(s.fieldText[FieldText::FontName], "Liberation Serif");
    EXPECT_EQ(s.fieldFont[FieldFont::Weight], 700);
    // The flags become the numbers 1 and 0 in the slot.
    EXPECT_EQ(s.fieldFont[FieldFont::Italic], 1);
    EXPECT_EQ(s.fieldFont[FieldFont::Underline], 0);
    EXPECT_EQ(s.fieldFont[FieldFont::StrikeOut], 1);
    EXPECT_EQ(s.fieldFont[FieldFont::Width], 9);
    EXPECT_EQ(s.fieldFont[FieldFont::Family], 16);
    EXPECT_EQ(s.fieldFont[FieldFont::Size], 105);
    EXPECT_EQ(s.fieldText[FieldText::FontStyle], "Bold Italic");
    EXPECT_EQ(label(FormControl::FontName), "Liberation Serif");
    EXPECT_EQ(label(FormControl::FontSize), "10.5");
    EXPECT_EQ(label(FormControl::FontStyle), "kursiv fett");  // strike-out is not shown
}

TEST_F(FontChoiceTest, ColourOfAFrameIsStoredWhileAngleAndPitchStay) {
    goToSlot(40);
    ui.type(FormDialogNumber, FormControl::Designation, "Rahmen oben");
    // Typed into the dialog only. The button has to store the controls into the slot first, or
    // these entries would be lost.
    ui.type(FormDialogNumber, FormControl::Angle, "450");
    FontChoice choice = confirmed("Arial", 140, "Regular");
    choice.colour = rgb(255, 0, 0);
    choice.font.weight = 400;
    fonts.answer(choice);
    pressSchriftart();

    const FieldDef& s = slot(40);
    // Pure red is 255 because red is the lowest byte of a colour.
    EXPECT_EQ(s.fieldFont[FieldFont::TextColour], 255);
    // Stored before the action, untouched by it.
    EXPECT_EQ(s.fieldText[FieldText::Designation], "Rahmen oben");
    EXPECT_EQ(s.fieldFont[FieldFont::Angle], 450);
    EXPECT_EQ(s.fieldText[FieldText::AngleText], "450");
    // The answer brings no pitch of its own here, and the slot's value must not be overwritten by
    // that.
    EXPECT_EQ(s.fieldFont[FieldFont::Pitch], 2);
    EXPECT_EQ(label(FormControl::Angle), "450");
}

}  // namespace
}  // namespace orv::testing
