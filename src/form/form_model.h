#pragma once

#include <optional>
#include <string>

#include "files/file_origin.h"
#include "text/table.h"

// The one form held at a time: 20 page and label settings and 69 field
// slots. Every measurement is held as the text the user typed and read with
// parseNumber where it is used; lengths are tenths of a millimetre.

namespace orv {

constexpr int FieldSlotCount = 69;
constexpr int FieldTextCount = 25;
constexpr int FieldFontCount = 15;
constexpr int FormSettingCount = 20;

// Slots of FormSettings.
namespace FormSetting {
enum : int {
    CalibrationX = 1,
    CalibrationY = 2,
    StartX = 3,
    StartY = 4,
    LineSpacing = 5,
    LabelWidth = 6,
    LabelHeight = 7,
    CountAcross = 8,
    CountDown = 9,
    GapAcross = 10,
    GapDown = 11,
    ListOutput = 15,
};
}  // namespace FormSetting

// Text slots of a FieldDef.
namespace FieldText {
enum : int {
    Designation = 1,
    PosX = 2,
    PosY = 3,
    RepeatAcross = 4,
    RepeatDown = 5,
    RepeatGapX = 6,
    RepeatGapY = 7,
    Param1 = 8,
    AngleText = 9,
    FontName = 10,
    PrintOnce = 12,
    Alignment = 13,
    Param2 = 14,
    Param3 = 15,
    Param4 = 16,
    FontStyle = 21,
};
}  // namespace FieldText

// Font numbers of a FieldDef.
namespace FieldFont {
enum : int {
    Italic = 1,
    Underline = 2,
    StrikeOut = 3,
    Weight = 4,
    Width = 5,
    Family = 6,
    TextColour = 7,
    Angle = 8,
    Pitch = 9,
    Size = 10,
    CharSet = 11,
};
}  // namespace FieldFont

struct FieldDef {
    Table<std::string, FieldTextCount> fieldText;
    Table<double, FieldFontCount> fieldFont;

    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// The values a store of the form dialog gives a slot beside what the user
// typed, from the switches and alignment it holds: "Einmaliger Druck" "an"
// or "aus"; "rechts" or "zentriert" only for text without an angle, else
// "links"; the angle the number of its text; the pitch 2.
void settleStoredSlot(FieldDef& slot);

struct FormModel {
    Table<std::string, FormSettingCount> settings;
    Table<FieldDef, FieldSlotCount> fields;
    int currentField = 1;
    std::string formFileName;
    FileOrigin formFileOrigin;
    // The settings' and slots' lines as the last load or save of a form
    // file left them; none before the first.
    std::optional<std::string> savedDesign;

    FormModel() { reset(); }

    // Every text empty, every number 0, then the default font in every slot
    // (Arial, weight 400, family swiss, 14 points) and slot 1 current.
    void reset();

    // True when the settings or a slot differ from those of a new form.
    [[nodiscard]] bool holdsDesign() const;

    const std::string& setting(int slot) const { return settings[slot]; }
    const std::string& text(int slot, int k) const { return fields[slot].fieldText[k]; }
    double font(int slot, int k) const { return fields[slot].fieldFont[k]; }

    friend bool operator==(const FormModel&, const FormModel&) = default;
};

}  // namespace orv
