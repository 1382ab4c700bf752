/*
 * Builds the form dialog and carries values both ways between its controls and the form. The
 * form's currentField says which slot the controls stand for; showing and storing both work on
 * that slot, along with the settings common to all slots. Moving to another slot or taking a sheet
 * therefore stores the edits first, then changes the form, then shows it again. Showing without a
 * store before it overwrites whatever was typed since the last one.
 */
#include "form/form_dialog.h"

#include <algorithm>
#include <array>

#include "form/field_type.h"
#include "form/form_controls.h"
#include "form/form_sheet.h"
#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "text/file_words.h"
#include "text/numbers.h"
#include "text/program_version.h"
#include "text/translate.h"

namespace orv {
namespace {

using K = ControlKind;
namespace C = FormControl;

// In the order of creation, which is also the tab order. Texts in Windows-1252.
constexpr ControlRow FormDialogRows[] = {
    {K::LabelLeft, C::Title, trKey(u8"Etiketten und Formulareinstellungen - alle Eingaben in 1/10 mm eingeben!"), 10,
     10, 620, 20},
    {K::LabelLeft, C::CalibrationXCaption, trKey(u8"x - Kalibrierung"), 20, 40, 90, 20},
    {K::LabelLeft, C::CalibrationYCaption, trKey(u8"y - Kalibrierung"), 20, 60, 100, 20},
    {K::Edit, C::settingEdit(FormSetting::CalibrationX), u8"123", 120, 40, 30, 17, true},
    {K::Edit, C::settingEdit(FormSetting::CalibrationY), u8"123", 120, 60, 30, 17, true},
    {K::LabelLeft, C::StartXCaption, trKey(u8"Startpunkt x"), 200, 40, 80, 20},
    {K::LabelLeft, C::StartYCaption, trKey(u8"Startpunkt y"), 200, 60, 80, 20},
    {K::Edit, C::settingEdit(FormSetting::StartX), u8"123", 285, 40, 30, 17, true},
    {K::Edit, C::settingEdit(FormSetting::StartY), u8"123", 285, 60, 30, 17, true},
    {K::LabelLeft, C::LineSpacingCaption, trKey(u8"Zeilenabstand"), 370, 40, 80, 20},
    {K::Edit, C::settingEdit(FormSetting::LineSpacing), u8"123", 457, 40, 30, 17, true},
    {K::LabelLeft, C::LineSpacingUnit, u8"1/10", 485, 40, 25, 17},
    {K::CheckBox, C::ListOutput, trKey(u8"Listenausgabe"), 370, 60, 145, 20},
    {K::PushButton, C::CalibrationCorner, trKey(u8"Eck 2cm"), 550, 50, 70, 20},
    {K::LabelCentred, C::LabelHeading, trKey(u8"Etiketteneinstellungen"), 10, 95, 620, 20},
    {K::PushButton, C::SheetChoice, trKey(u8"Vorlage..."), 550, 96, 70, 20},
    {K::LabelLeft, C::LabelWidthCaption, trKey(u8"Breite"), 20, 120, 40, 20},
    {K::LabelLeft, C::LabelHeightCaption, trKey(u8"Höhe"), 20, 140, 30, 20},
    {K::Edit, C::settingEdit(FormSetting::LabelWidth), u8"123", 70, 120, 30, 17, true},
    {K::Edit, C::settingEdit(FormSetting::LabelHeight), u8"123", 70, 140, 30, 17, true},
    {K::LabelLeft, C::CountAcrossCaption, trKey(u8"Anzahl waagerecht"), 145, 120, 115, 20},
    {K::LabelLeft, C::CountDownCaption, trKey(u8"Anzahl senkrecht"), 145, 140, 115, 20},
    {K::Edit, C::settingEdit(FormSetting::CountAcross), u8"123", 270, 120, 30, 17, true},
    {K::Edit, C::settingEdit(FormSetting::CountDown), u8"123", 270, 140, 30, 17, true},
    {K::LabelLeft, C::GapAcrossCaption, trKey(u8"Abstand der Etiketten waagerecht"), 360, 120, 200, 20},
    {K::LabelLeft, C::GapDownCaption, trKey(u8"Abstand der Etiketten senkrecht"), 360, 140, 205, 15},
    {K::Edit, C::settingEdit(FormSetting::GapAcross), u8"123", 570, 120, 30, 17, true},
    {K::Edit, C::settingEdit(FormSetting::GapDown), u8"123", 570, 140, 30, 17, true},
    {K::LabelLeft, C::CalibrationXUnit, u8"1/10", 150, 40, 25, 15},
    {K::LabelLeft, C::CalibrationYUnit, u8"1/10", 150, 60, 25, 15},
    {K::LabelLeft, C::StartXUnit, u8"1/10", 320, 40, 25, 15},
    {K::LabelLeft, C::StartYUnit, u8"1/10", 320, 60, 25, 15},
    {K::LabelLeft, C::LabelWidthUnit, u8"1/10", 100, 120, 25, 15},
    {K::LabelLeft, C::LabelHeightUnit, u8"1/10", 100, 140, 25, 15},
    {K::LabelLeft, C::CountAcrossUnit, trKey(u8"Stck"), 300, 120, 30, 15},
    {K::LabelLeft, C::CountDownUnit, trKey(u8"Stck"), 300, 140, 30, 15},
    {K::LabelLeft, C::GapAcrossUnit, u8"1/10", 600, 120, 64, 15},
    {K::LabelLeft, C::GapDownUnit, u8"1/10", 600, 140, 59, 15},
    {K::Frame, C::SettingsFrame, u8"", 5, 5, 630, 80},
    {K::Frame, C::LabelFrame, u8"", 5, 90, 630, 80},
    {K::LabelCentred, C::SlotHeading, trKey(u8"Datensatzdefinition"), 10, 185, 620, 20},
    {K::LabelLeft, C::SlotNumberCaption, trKey(u8"Nummer"), 20, 205, 50, 15},
    {K::LabelLeft, C::SlotNumber, u8"12", 100, 205, 15, 15},
    {K::LabelLeft, C::FieldTypeCaption, trKey(u8"Datentyp"), 125, 205, 80, 15},
    {K::LabelLeft, C::FieldType, trKey(u8"Edit"), 190, 205, 100, 15},
    {K::HorizontalScrollBar, C::FieldScrollBar, trKey(u8"Text"), 20, 385, 595, 20},
    {K::LabelRight, C::DesignationCaption, trKey(u8"Bezeichnung"), 20, 235, 75, 20},
    {K::Edit, C::Designation, u8"12", 100, 235, 105, 17, true},
    {K::LabelRight, C::PosXCaption, trKey(u8"x - Position"), 20, 265, 75, 15},
    {K::LabelRight, C::PosYCaption, trKey(u8"y - Position"), 20, 295, 75, 15},
    {K::Edit, C::PosX, u8"123", 100, 265, 35, 17, true},
    {K::Edit, C::PosY, u8"123", 100, 295, 35, 17, true},
    {K::LabelRight, C::RepeatAcrossCaption, trKey(u8"Anzahl"), 137, 265, 48, 15},
    {K::LabelRight, C::RepeatDownCaption, trKey(u8"Anzahl"), 137, 295, 48, 15},
    {K::Edit, C::RepeatAcross, u8"123", 189, 265, 30, 17, true},
    {K::Edit, C::RepeatDown, u8"123", 189, 295, 30, 17, true},
    {K::LabelRight, C::RepeatGapXCaption, trKey(u8"Abstand"), 225, 265, 53, 15},
    {K::LabelRight, C::RepeatGapYCaption, trKey(u8"Abstand"), 225, 295, 53, 15},
    {K::Edit, C::RepeatGapX, u8"123", 282, 265, 30, 17, true},
    {K::Edit, C::RepeatGapY, u8"123", 282, 295, 30, 17, true},
    {K::RadioButton, C::AlignLeft, trKey(u8"Linksbündig"), 330, 200, 110, 20},
    {K::RadioButton, C::AlignRight, trKey(u8"Rechtsbündig"), 330, 230, 110, 20},
    {K::RadioButton, C::AlignCentred, trKey(u8"Zentriert"), 330, 260, 110, 20},
    {K::CheckBox, C::PrintOnce, trKey(u8"Einmaliger Druck"), 330, 290, 125, 20},
    {K::LabelRight, C::Param1Caption, trKey(u8"Parameter"), 20, 325, 75, 15},
    {K::ScrollingEdit, C::Param1, u8"TEXT", 100, 325, 207, 17, true},
    {K::LabelRight, C::Param2Caption, trKey(u8"stärke"), 20, 355, 75, 15},
    {K::ScrollingEdit, C::Param2, u8"TEXT", 100, 355, 30, 17, true},
    {K::LabelRight, C::Param3Caption, trKey(u8"stärke"), 137, 355, 48, 15},
    {K::ScrollingEdit, C::Param3, u8"TEXT", 189, 355, 30, 17, true},
    {K::LabelRight, C::Param4Caption, trKey(u8"stärke"), 225, 355, 53, 15},
    {K::ScrollingEdit, C::Param4, u8"TEXT", 282, 355, 30, 17, true},
    {K::LabelLeft, C::AngleCaption, trKey(u8"Schriftwinkel"), 330, 355, 80, 15},
    {K::Edit, C::Angle, u8"TEXT", 410, 355, 30, 17, true},
    {K::PushButton, C::Font, trKey(u8"Schriftart"), 545, 348, 70, 20},
    {K::Frame, C::SlotFrame, u8"", 5, 175, 630, 240},
    {K::LabelLeft, C::FontFamilyCaption, trKey(u8"Schriftfamilie"), 450, 200, 80, 17},
    {K::LabelLeft, C::FontSizeCaption, trKey(u8"Schriftgröße"), 450, 230, 80, 17},
    {K::LabelLeft, C::FontStyleCaption, trKey(u8"Schriftart"), 450, 260, 80, 17},
    {K::LabelLeft, C::FontName, u8"", 530, 200, 80, 17},
    {K::LabelLeft, C::FontSize, u8"", 530, 230, 80, 17},
    {K::LabelLeft, C::FontStyle, u8"", 530, 260, 100, 17},
    {K::PushButton, C::Load, trKey(u8"Laden"), 10, 422, 70, 20},
    {K::PushButton, C::Save, trKey(u8"Speichern"), 80, 422, 70, 20},
    {K::PushButton, C::Print, trKey(u8"Drucken"), 150, 422, 70, 20},
    {K::PushButton, C::Preview, trKey(u8"Anzeigen"), 220, 422, 70, 20},
    {K::PushButton, C::FormInfo, trKey(u8"Infodruck"), 290, 422, 70, 20},
    {K::PushButton, C::Place, trKey(u8"Setzen"), 360, 422, 70, 20},
    {K::PushButton, C::ArticleDialog, trKey(u8"Artikel..."), 465, 422, 70, 20},
    {K::PushButton, C::DataDialog, trKey(u8"Daten..."), 550, 422, 70, 20},
};

// In the order of FieldTypeCaptions::paramCaptions, since showFieldInDialog uses one index for
// both arrays.
constexpr std::array<int, 4> ParamCaptions{C::Param1Caption, C::Param2Caption, C::Param3Caption, C::Param4Caption};

// The edits of the slot's texts.
constexpr std::array<std::pair<int, int>, 12> SlotEdits{{
    {C::Designation, FieldText::Designation},
    {C::PosX, FieldText::PosX},
    {C::PosY, FieldText::PosY},
    {C::RepeatAcross, FieldText::RepeatAcross},
    {C::RepeatDown, FieldText::RepeatDown},
    {C::RepeatGapX, FieldText::RepeatGapX},
    {C::RepeatGapY, FieldText::RepeatGapY},
    {C::Param1, FieldText::Param1},
    {C::Angle, FieldText::AngleText},
    {C::Param2, FieldText::Param2},
    {C::Param3, FieldText::Param3},
    {C::Param4, FieldText::Param4},
}};

// Builds the style line from the font numbers, not from a stored style name. Weight counts as bold
// only above 500, so 700 is bold and 500 is not. The space before the second and third word is
// part of the text given to tr, as nothing else is put between the words.
std::string styleText(const FieldDef& slot) {
    std::string style;
    if (slot.fieldFont[FieldFont::Italic] > 0) style += tr(u8"kursiv");
    if (slot.fieldFont[FieldFont::Weight] > 500) style += tr(u8" fett");
    if (slot.fieldFont[FieldFont::Underline] == 1) style += tr(u8" unterstrichen");
    return style;
}

// Page left and right move between the slot groups.
int pageLeftFrom(int slot) {
    const SlotGroup group = slotGroupOf(slot);
    // Goes to the start of the group before, wherever the slot lies in its own: 47 lies in 45 to
    // 49, slot 44 belongs to 40 to 44, so the result is 40. The first group has none before it,
    // and asking for slot 0 would be a table fault, so it goes to 1.
    return group.first == 1 ? 1 : slotGroupOf(group.first - 1).first;
}

int pageRightFrom(int slot) {
    const SlotGroup group = slotGroupOf(slot);
    // The slot after a group's end is the start of the next: 47 gives 50. The group that ends at
    // FieldSlotCount has no next one, so there the move goes to the last slot.
    return group.last == FieldSlotCount ? FieldSlotCount : group.last + 1;
}

}  // namespace

// Leaves the sample texts of the rows, such as "123", in the edits; the form's values come in with
// the next showFieldInDialog.
void FormDialog::build() {
    ui_.createDialog(FormDialogNumber,
                     DialogDef{0, 0, 640, 480, std::string(ProgramTitle) + tr(u8" Formulardialog"), "Arial", 13, true});
    addControls(ui_, FormDialogNumber, FormDialogRows);
    // Set last, so that showFieldInDialog and takeSheet touch the controls only once they have
    // been created.
    built_ = true;
}

// Does nothing before build, so callers may change the form first and call this in either case.
// The settings are written again with each slot, although they do not depend on it.
void FormDialog::showFieldInDialog() {
    if (!built_) return;
    const int s = form_.currentField;
    const FieldDef& slot = form_.fields[s];
    for (int n = 1; n <= C::EditedSettingCount; ++n) {
        ui_.setControlText(FormDialogNumber, C::settingEdit(n), form_.setting(n));
    }
    // Any text other than On shows as unchecked, and the next storeDialogToModel then writes Off
    // in its place. The print-once box below works the same way.
    ui_.setChecked(FormDialogNumber, C::ListOutput, form_.setting(FormSetting::ListOutput) == FileWord::On);
    // The same pairs serve for storing, so an edit added to SlotEdits is both shown and stored.
    for (const auto& [edit, text] : SlotEdits) ui_.setControlText(FormDialogNumber, edit, slot.fieldText[text]);
    ui_.setChecked(FormDialogNumber, C::PrintOnce, slot.fieldText[FieldText::PrintOnce] == FileWord::On);

    const std::string& alignment = slot.fieldText[FieldText::Alignment];
    // An unknown alignment text shows as left, as FieldView::alignment reads it too.
    const int chosen = alignment == FileWord::Right     ? C::AlignRight
                       : alignment == FileWord::Centred ? C::AlignCentred
                                                        : C::AlignLeft;
    // Each button is set, the unchosen ones to off, so the choice of the slot shown before does
    // not stay on.
    for (int button : {C::AlignLeft, C::AlignRight, C::AlignCentred}) {
        ui_.setChecked(FormDialogNumber, button, button == chosen);
    }

    ui_.setControlText(FormDialogNumber, C::SlotNumber, formatNumber(s));
    // The type comes from the slot number alone: slot 62 is a Date and shows "Datum" or its
    // translation.
    const FieldTypeCaptions captions = captionsOf(fieldTypeOf(s));
    ui_.setControlText(FormDialogNumber, C::FieldType, captions.dialogCaption);
    // All four captions are written even when the type uses fewer, or those of the previous slot's
    // type would remain.
    for (std::size_t k = 0; k < ParamCaptions.size(); ++k) {
        ui_.setControlText(FormDialogNumber, ParamCaptions[k], captions.paramCaptions[k]);
    }
    ui_.setControlText(FormDialogNumber, C::FontName, slot.fieldText[FieldText::FontName]);
    // The size is held in tenths, so 120 shows as 12. Name, size and style are labels and are not
    // read back by storeDialogToModel.
    ui_.setControlText(FormDialogNumber, C::FontSize, formatNumber(slot.fieldFont[FieldFont::Size] / 10));
    ui_.setControlText(FormDialogNumber, C::FontStyle, styleText(slot));
}

// Writes into the slot that currentField names at the time of the call, so it has to run before
// currentField changes; otherwise the edits of one slot would land in another. It does not test
// built_ itself, which is left to the caller, as in takeSheet.
void FormDialog::storeDialogToModel() {
    FieldDef& slot = form_.fields[form_.currentField];
    for (int n = 1; n <= C::EditedSettingCount; ++n) {
        ui_.storeControlText(FormDialogNumber, C::settingEdit(n), form_.settings[n]);
    }
    form_.settings[FormSetting::ListOutput] =
        ui_.isChecked(FormDialogNumber, C::ListOutput) ? FileWord::On : FileWord::Off;
    for (const auto& [edit, text] : SlotEdits) ui_.storeControlText(FormDialogNumber, edit, slot.fieldText[text]);
    slot.fieldText[FieldText::PrintOnce] = ui_.isChecked(FormDialogNumber, C::PrintOnce) ? FileWord::On : FileWord::Off;
    // Right is asked first, then centred; with neither checked the slot becomes left.
    // settleStoredSlot follows once the angle and the alignment are both in the slot, as it weighs
    // one against the other.
    slot.fieldText[FieldText::Alignment] = ui_.isChecked(FormDialogNumber, C::AlignRight)     ? FileWord::Right
                                           : ui_.isChecked(FormDialogNumber, C::AlignCentred) ? FileWord::Centred
                                                                                              : FileWord::Left;
    // Right and centred alignment exist only for text without an angle.
    settleStoredSlot(slot);
}

// Works with or without the dialog: before build only the form changes.
void FormDialog::takeSheet(const SheetGrid& grid) {
    // Stored before the sheet is applied, for two reasons: edits typed but not yet stored would be
    // lost when the dialog is shown again, and a store afterwards would put the old edits over the
    // sheet's values.
    if (built_) storeDialogToModel();
    applySheetToForm(grid, form_);
    showFieldInDialog();
}

// The scroll position is the slot number itself, as the range starts at 1. The range is set first,
// so that the position is given within it.
void FormDialog::updateFieldScrollBar() {
    ui_.setScrollRange(FormDialogNumber, C::FieldScrollBar, 1, FieldSlotCount);
    ui_.setScrollPos(FormDialogNumber, C::FieldScrollBar, form_.currentField);
}

void FormDialog::onFieldScroll(const Event& event) {
    // Must come before currentField changes, while the edits still belong to the slot being left.
    storeDialogToModel();
    const int s = form_.currentField;
    // Starts at the current slot, so an event kind not listed below stays there; the slot is still
    // stored and shown again.
    int n = s;
    switch (event.kind) {
        case EventKind::LineLeft: n = s - 1; break;
        case EventKind::LineRight: n = s + 1; break;
        case EventKind::PageLeft: n = pageLeftFrom(s); break;
        case EventKind::PageRight: n = pageRightFrom(s); break;
        // The thumb's position needs no conversion, because updateFieldScrollBar made the range
        // run over the slot numbers.
        case EventKind::HorizontalThumb: n = event.scrollPos; break;
        default: break;
    }
    // Line steps can leave the range by one: from slot 1 a step left gives 0, which is brought
    // back to 1. The limit also covers the thumb position, and it keeps currentField valid as an
    // index into the fields and for slotGroupOf, which faults on a number outside its table.
    form_.currentField = std::max(std::min(n, FieldSlotCount), 1);
    // After the limit, so the thumb goes to the slot really chosen and not to the one asked for.
    updateFieldScrollBar();
    showFieldInDialog();
}

}  // namespace orv
