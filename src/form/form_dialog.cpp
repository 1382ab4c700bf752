#include "form/form_dialog.h"

#include <algorithm>
#include <array>

#include "form/field_type.h"
#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "text/numbers.h"

namespace orv {
namespace {

using K = ControlKind;

// In the order of creation, which is also the tab order. Texts in Windows-1252.
constexpr ControlRow FormDialogRows[] = {
    {K::LabelLeft, 100, "Etiketten und Formulareinstellungen - alle Eingaben in 1/10 mm eingeben!", 10, 10, 620, 20},
    {K::LabelLeft, 101, "x - Kalibrierung", 20, 40, 90, 20},
    {K::LabelLeft, 102, "y - Kalibrierung", 20, 60, 100, 20},
    {K::Edit, 201, "123", 120, 40, 30, 17, true},
    {K::Edit, 202, "123", 120, 60, 30, 17, true},
    {K::LabelLeft, 103, "Startpunkt x", 200, 40, 80, 20},
    {K::LabelLeft, 104, "Startpunkt y", 200, 60, 80, 20},
    {K::Edit, 203, "123", 285, 40, 30, 17, true},
    {K::Edit, 204, "123", 285, 60, 30, 17, true},
    {K::LabelLeft, 105, "Zeilenabstand", 370, 40, 80, 20},
    {K::Edit, 205, "123", 457, 40, 30, 17, true},
    {K::LabelLeft, 106, "1/10", 485, 40, 25, 17},
    {K::CheckBox, 401, "Listenausgabe", 370, 60, 145, 20},
    {K::PushButton, 307, "Eck 2cm", 550, 50, 70, 20},
    {K::LabelCentred, 107, "Etiketteneinstellungen", 10, 95, 620, 20},
    {K::LabelLeft, 108, "Breite", 20, 120, 40, 20},
    {K::LabelLeft, 109, "H\xF6he", 20, 140, 30, 20},
    {K::Edit, 206, "123", 70, 120, 30, 17, true},
    {K::Edit, 207, "123", 70, 140, 30, 17, true},
    {K::LabelLeft, 110, "Anzahl waagerecht", 145, 120, 115, 20},
    {K::LabelLeft, 111, "Anzahl senkrecht", 145, 140, 115, 20},
    {K::Edit, 208, "123", 270, 120, 30, 17, true},
    {K::Edit, 209, "123", 270, 140, 30, 17, true},
    {K::LabelLeft, 112, "Abstand der Etiketten waagerecht", 360, 120, 200, 20},
    {K::LabelLeft, 113, "Abstand der Etiketten senkrecht", 360, 140, 205, 15},
    {K::Edit, 210, "123", 570, 120, 30, 17, true},
    {K::Edit, 211, "123", 570, 140, 30, 17, true},
    {K::LabelLeft, 114, "1/10", 150, 40, 25, 15},
    {K::LabelLeft, 115, "1/10", 150, 60, 25, 15},
    {K::LabelLeft, 116, "1/10", 320, 40, 25, 15},
    {K::LabelLeft, 117, "1/10", 320, 60, 25, 15},
    {K::LabelLeft, 118, "1/10", 100, 120, 25, 15},
    {K::LabelLeft, 119, "1/10", 100, 140, 25, 15},
    {K::LabelLeft, 120, "Stck", 300, 120, 30, 15},
    {K::LabelLeft, 121, "Stck", 300, 140, 30, 15},
    {K::LabelLeft, 122, "1/10", 600, 120, 64, 15},
    {K::LabelLeft, 123, "1/10", 600, 140, 59, 15},
    {K::Frame, 124, "", 5, 5, 630, 80},
    {K::Frame, 125, "", 5, 90, 630, 80},
    {K::LabelCentred, 126, "Datensatzdefinition", 10, 185, 620, 20},
    {K::LabelLeft, 127, "Nummer", 20, 205, 50, 15},
    {K::LabelLeft, 128, "12", 100, 205, 15, 15},
    {K::LabelLeft, 139, "Datentyp", 125, 205, 80, 15},
    {K::LabelLeft, 136, "Edit", 190, 205, 100, 15},
    {K::HorizontalScrollBar, FieldScrollBarId, "Text", 20, 385, 595, 20},
    {K::LabelRight, 129, "Bezeichnung", 20, 235, 75, 20},
    {K::Edit, 212, "12", 100, 235, 105, 17, true},
    {K::LabelRight, 130, "x - Position", 20, 265, 75, 15},
    {K::LabelRight, 131, "y - Position", 20, 295, 75, 15},
    {K::Edit, 213, "123", 100, 265, 35, 17, true},
    {K::Edit, 214, "123", 100, 295, 35, 17, true},
    {K::LabelRight, 132, "Anzahl", 137, 265, 48, 15},
    {K::LabelRight, 133, "Anzahl", 137, 295, 48, 15},
    {K::Edit, 215, "123", 189, 265, 30, 17, true},
    {K::Edit, 216, "123", 189, 295, 30, 17, true},
    {K::LabelRight, 134, "Abstand", 225, 265, 53, 15},
    {K::LabelRight, 135, "Abstand", 225, 295, 53, 15},
    {K::Edit, 217, "123", 282, 265, 30, 17, true},
    {K::Edit, 218, "123", 282, 295, 30, 17, true},
    {K::RadioButton, 145, "Linksb\xFCndig", 330, 200, 110, 20},
    {K::RadioButton, 146, "Rechtsb\xFCndig", 330, 230, 110, 20},
    {K::RadioButton, 152, "Zentriert", 330, 260, 110, 20},
    {K::CheckBox, 153, "Einmaliger Druck", 330, 290, 125, 20},
    {K::LabelRight, 138, "Parameter", 20, 325, 75, 15},
    {K::ScrollingEdit, 219, "TEXT", 100, 325, 207, 17, true},
    {K::LabelRight, 166, "st\xE4rke", 20, 355, 75, 15},
    {K::ScrollingEdit, 221, "TEXT", 100, 355, 30, 17, true},
    {K::LabelRight, 167, "st\xE4rke", 137, 355, 48, 15},
    {K::ScrollingEdit, 222, "TEXT", 189, 355, 30, 17, true},
    {K::LabelRight, 168, "st\xE4rke", 225, 355, 53, 15},
    {K::ScrollingEdit, 223, "TEXT", 282, 355, 30, 17, true},
    {K::LabelLeft, 137, "Schriftwinkel", 330, 355, 80, 15},
    {K::Edit, 220, "TEXT", 410, 355, 30, 17, true},
    {K::PushButton, 308, "Schriftart", 545, 348, 70, 20},
    {K::Frame, 140, "", 5, 175, 630, 240},
    {K::LabelLeft, 160, "Schriftfamilie", 450, 200, 80, 17},
    {K::LabelLeft, 161, "Schriftgr\xF6\xDF" "e", 450, 230, 80, 17},
    {K::LabelLeft, 162, "Schriftart", 450, 260, 80, 17},
    {K::LabelLeft, 163, "", 530, 200, 80, 17},
    {K::LabelLeft, 164, "", 530, 230, 80, 17},
    {K::LabelLeft, 165, "", 530, 260, 100, 17},
    {K::PushButton, 301, "Laden", 10, 422, 70, 20},
    {K::PushButton, 302, "Speichern", 80, 422, 70, 20},
    {K::PushButton, 303, "Drucken", 150, 422, 70, 20},
    {K::PushButton, 304, "Anzeigen", 220, 422, 70, 20},
    {K::PushButton, 309, "Infodruck", 290, 422, 70, 20},
    {K::PushButton, 310, "Setzen", 360, 422, 70, 20},
    {K::PushButton, 305, "Artikel...", 465, 422, 70, 20},
    {K::PushButton, 306, "Daten...", 550, 422, 70, 20},
};

constexpr int SettingsEditBase = 200;    // edit 200 + n holds setting n (1..11)
constexpr int ListOutputBox = 401;
constexpr int PrintOnceBox = 153;
constexpr int LeftButton = 145;
constexpr int RightButton = 146;
constexpr int CentredButton = 152;
constexpr int SlotNumberLabel = 128;
constexpr int TypeLabel = 136;
constexpr std::array<int, 4> ParamCaptionLabels{138, 166, 167, 168};
constexpr int FontNameLabel = 163;
constexpr int FontSizeLabel = 164;
constexpr int FontStyleLabel = 165;
constexpr int EditedSettingCount = 11;

// Edits 212..220 hold text slots 1..9, edits 221..223 text slots 14..16.
constexpr std::array<std::pair<int, int>, 12> SlotEdits{{
    {212, FieldText::Designation}, {213, FieldText::PosX},        {214, FieldText::PosY},
    {215, FieldText::RepeatAcross}, {216, FieldText::RepeatDown}, {217, FieldText::RepeatGapX},
    {218, FieldText::RepeatGapY},  {219, FieldText::Param1},      {220, FieldText::AngleText},
    {221, FieldText::Param2},      {222, FieldText::Param3},      {223, FieldText::Param4},
}};

std::string styleText(const FieldDef& slot) {
    std::string style;
    if (slot.fieldFont[FieldFont::Italic] > 0) style += "kursiv";
    if (slot.fieldFont[FieldFont::Weight] > 500) style += " fett";
    if (slot.fieldFont[FieldFont::Underline] == 1) style += " unterstrichen";
    return style;
}

// Page left and right move between the slot groups.
int pageLeftFrom(int slot) {
    const SlotGroup group = slotGroupOf(slot);
    return group.first == 1 ? 1 : slotGroupOf(group.first - 1).first;
}

int pageRightFrom(int slot) {
    const SlotGroup group = slotGroupOf(slot);
    return group.last == FieldSlotCount ? FieldSlotCount : group.last + 1;
}

}  // namespace

void FormDialog::build() {
    ui_.createDialog(FormDialogNumber, DialogDef{0, 0, 640, 480, "ORVANTI 1.11 Formulardialog", "Arial", 13, true});
    addControls(ui_, FormDialogNumber, FormDialogRows);
    built_ = true;
}

void FormDialog::showFieldInDialog() {
    if (!built_) return;
    const int s = form_.currentField;
    const FieldDef& slot = form_.fields[s];
    for (int n = 1; n <= EditedSettingCount; ++n) {
        ui_.setControlText(FormDialogNumber, SettingsEditBase + n, form_.setting(n));
    }
    ui_.setChecked(FormDialogNumber, ListOutputBox, form_.setting(FormSetting::ListOutput) == "an");
    for (const auto& [edit, text] : SlotEdits) ui_.setControlText(FormDialogNumber, edit, slot.fieldText[text]);
    ui_.setChecked(FormDialogNumber, PrintOnceBox, slot.fieldText[FieldText::PrintOnce] == "an");

    const std::string& alignment = slot.fieldText[FieldText::Alignment];
    const int chosen = alignment == "rechts" ? RightButton : alignment == "zentriert" ? CentredButton : LeftButton;
    for (int button : {LeftButton, RightButton, CentredButton}) {
        ui_.setChecked(FormDialogNumber, button, button == chosen);
    }

    ui_.setControlText(FormDialogNumber, SlotNumberLabel, formatNumber(s));
    const FieldTypeCaptions& captions = captionsOf(fieldTypeOf(s));
    ui_.setControlText(FormDialogNumber, TypeLabel, captions.dialogCaption);
    for (std::size_t k = 0; k < ParamCaptionLabels.size(); ++k) {
        ui_.setControlText(FormDialogNumber, ParamCaptionLabels[k], captions.paramCaptions[k]);
    }
    ui_.setControlText(FormDialogNumber, FontNameLabel, slot.fieldText[FieldText::FontName]);
    ui_.setControlText(FormDialogNumber, FontSizeLabel, formatNumber(slot.fieldFont[FieldFont::Size] / 10));
    ui_.setControlText(FormDialogNumber, FontStyleLabel, styleText(slot));
}

void FormDialog::storeDialogToModel() {
    FieldDef& slot = form_.fields[form_.currentField];
    for (int n = 1; n <= EditedSettingCount; ++n) {
        form_.settings[n] = ui_.controlText(FormDialogNumber, SettingsEditBase + n);
    }
    form_.settings[FormSetting::ListOutput] = ui_.isChecked(FormDialogNumber, ListOutputBox) ? "an" : "aus";
    for (const auto& [edit, text] : SlotEdits) slot.fieldText[text] = ui_.controlText(FormDialogNumber, edit);
    const std::string& angle = slot.fieldText[FieldText::AngleText];
    slot.fieldFont[FieldFont::Angle] = parseNumber(angle);
    slot.fieldFont[FieldFont::Pitch] = 2;
    slot.fieldText[FieldText::PrintOnce] = ui_.isChecked(FormDialogNumber, PrintOnceBox) ? "an" : "aus";
    // Right and centred alignment exist only for text without an angle.
    if (ui_.isChecked(FormDialogNumber, RightButton) && angle.empty()) {
        slot.fieldText[FieldText::Alignment] = "rechts";
    } else if (ui_.isChecked(FormDialogNumber, CentredButton) && angle.empty()) {
        slot.fieldText[FieldText::Alignment] = "zentriert";
    } else {
        slot.fieldText[FieldText::Alignment] = "links";
    }
}

void FormDialog::updateFieldScrollBar() {
    ui_.setScrollRange(FormDialogNumber, FieldScrollBarId, 1, FieldSlotCount);
    ui_.setScrollPos(FormDialogNumber, FieldScrollBarId, form_.currentField);
}

void FormDialog::onFieldScroll(const Event& event) {
    storeDialogToModel();
    const int s = form_.currentField;
    int n = s;
    switch (event.kind) {
        case EventKind::LineLeft: n = s - 1; break;
        case EventKind::LineRight: n = s + 1; break;
        case EventKind::PageLeft: n = pageLeftFrom(s); break;
        case EventKind::PageRight: n = pageRightFrom(s); break;
        case EventKind::HorizontalThumb: n = event.scrollPos; break;
        default: break;
    }
    form_.currentField = std::max(std::min(n, FieldSlotCount), 1);
    updateFieldScrollBar();
    showFieldInDialog();
}

}  // namespace orv
