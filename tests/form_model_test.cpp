/*
 * Checks the fixed rules behind the form model without a dialog or a file: a slot's number alone
 * decides its type, the type decides its captions, and neighbouring slots form groups. The last
 * test covers the state that a reset leaves behind.
 */
#include <gtest/gtest.h>

#include "form/field_type.h"
#include "form/form_model.h"
#include "text/cp1252_literal.h"

namespace orv {
namespace {

TEST(FieldTypeTest, TypeFollowsFromTheSlotNumber) {
    struct Case {
        int slot;
        FieldType type;
    };
    // The table holds both sides of several borders between types, such as 19 and 20 or 39 and 40,
    // where a range that is off by one would show.
    const Case table[] = {
        {1, FieldType::DataText},      {19, FieldType::DataText},     {20, FieldType::FixedText},
        {39, FieldType::FixedText},    {40, FieldType::Frame},        {44, FieldType::Frame},
        {45, FieldType::Line},         {50, FieldType::Circle},       {54, FieldType::Circle},
        {55, FieldType::Picture},      {59, FieldType::Picture},      {60, FieldType::TextFile},
        {61, FieldType::TextFile},     {62, FieldType::Date},         {64, FieldType::Time},
        {66, FieldType::RecordNumber}, {67, FieldType::RecordNumber}, {68, FieldType::WaveSound},
        {69, FieldType::Directory},
    };
    for (const Case& c : table) EXPECT_EQ(fieldTypeOf(c.slot), c.type) << c.slot;
}

TEST(FieldTypeTest, CaptionsOfTheTypesAndTheirParameters) {
    const FieldTypeCaptions& circle = captionsOf(fieldTypeOf(50));
    EXPECT_EQ(circle.dialogCaption, "Kreis");
    // The captions count from 0 while the dialog's parameters count from 1, so index 1 is the
    // caption of parameter 2.
    EXPECT_EQ(circle.paramCaptions[1], "x - D.");
    EXPECT_EQ(circle.paramCaptions[3], u8"(Stärke)"_cp1252);
    const FieldTypeCaptions& directory = captionsOf(fieldTypeOf(69));
    EXPECT_EQ(directory.dialogCaption, "Direktory mit Laufwerk");
    EXPECT_EQ(directory.paramCaptions[0], "");
    EXPECT_EQ(directory.paramCaptions[2], "Filter");
    EXPECT_EQ(captionsOf(fieldTypeOf(66)).shortName, "Nummer");
    EXPECT_EQ(captionsOf(fieldTypeOf(20)).shortName, "Fest");
}

TEST(FieldTypeTest, GroupsOfSlots) {
    EXPECT_EQ(slotGroupOf(44).first, 40);
    EXPECT_EQ(slotGroupOf(61).last, 61);
    // Slot 68 starts a group of its own, which is why a page step to the left from 69 ends there.
    EXPECT_EQ(slotGroupOf(68).first, 68);
}

TEST(FormModelTest, ResetLeavesOnlyTheDefaultFontInEverySlot) {
    FormModel form;
    form.settings[FormSetting::LabelWidth] = "700";
    form.fields[33].fieldText[FieldText::PosX] = "10";
    form.fields[33].fieldFont[FieldFont::Italic] = 1;
    form.currentField = 12;
    form.reset();
    // Slot 33 is the one changed above; the first and last slot check that the reset reaches both
    // ends. A size of 140 means 14 points.
    for (int slot : {1, 33, 69}) {
        EXPECT_EQ(form.text(slot, FieldText::FontName), "Arial");
        EXPECT_EQ(form.font(slot, FieldFont::Weight), 400);
        EXPECT_EQ(form.font(slot, FieldFont::Family), 32);
        EXPECT_EQ(form.font(slot, FieldFont::Size), 140);
        EXPECT_EQ(form.text(slot, FieldText::PosX), "");
        EXPECT_EQ(form.font(slot, FieldFont::Italic), 0);
    }
    EXPECT_EQ(form.setting(FormSetting::LabelWidth), "");
    EXPECT_EQ(form.currentField, 1);
}

}  // namespace
}  // namespace orv
