/*
 * Lists a form on the printer as rows of captioned values: the file name, two rows of settings,
 * then four rows for each slot. printFormInfo begins the output, lets writeSettings and writeSlot
 * write through one PrinterListing and ends the output. The rows carry only their columns; the
 * height comes from the advances between them, so the order of writing and advancing makes the
 * layout.
 */
#include "printouts/form_info.h"

#include "form/field_type.h"
#include "print/print_engine.h"
#include "printouts/printer_listing.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// The first number of each entry is its column. No advance follows the second row, because
// writeSlot advances before its own first row.
void writeSettings(PrinterListing& listing, const FormModel& form) {
    const auto setting = [&form](int slot) { return form.setting(slot); };
    listing.writePairs({{100, tr(u8"x - Kalibrierung"), setting(FormSetting::CalibrationX)},
                        {400, tr(u8"y - Kalibrierung"), setting(FormSetting::CalibrationY)},
                        {700, tr(u8"Startpunk x"), setting(FormSetting::StartX)},
                        {1000, tr(u8"Startpunkt y"), setting(FormSetting::StartY)},
                        {1300, tr(u8"Zeilenabstand"), setting(FormSetting::LineSpacing)},
                        {1600, tr(u8"Listenausgabe"), setting(FormSetting::ListOutput)}});
    listing.advance(70);
    listing.writePairs({{100, tr(u8"Etikettenbreite"), setting(FormSetting::LabelWidth)},
                        {400, tr(u8"Etikettenhöhe"), setting(FormSetting::LabelHeight)},
                        {700, tr(u8"Anzahl waagerecht"), setting(FormSetting::CountAcross)},
                        {1000, tr(u8"Anzahl senkrecht"), setting(FormSetting::CountDown)},
                        {1300, tr(u8"Etikettenabstand w."), setting(FormSetting::GapAcross)},
                        {1600, tr(u8"Etikettenabstand s."), setting(FormSetting::GapDown)}});
}

// Four rows, each 4 mm below the one before.
void writeSlot(PrinterListing& listing, const FormModel& form, int slot) {
    const auto text = [&form, slot](int k) { return form.text(slot, k); };
    listing.advance(40);
    // Number and type are worked out from slot alone, not from the form's texts, so a slot with
    // empty texts still shows both.
    listing.writePairs({{100, tr(u8"Datensatznummer"), formatNumber(slot)},
                        {400, tr(u8"Datensatztyp"), captionsOf(fieldTypeOf(slot)).shortName},
                        {700, tr(u8"Bezeichnung"), text(FieldText::Designation)}});
    listing.advance(40);
    listing.writePairs({{100, tr(u8"x - Position"), text(FieldText::PosX)},
                        {400, tr(u8"y - Position"), text(FieldText::PosY)},
                        {700, tr(u8"Anzahl waagerecht"), text(FieldText::RepeatAcross)},
                        {1000, tr(u8"Anzahl senkrecht"), text(FieldText::RepeatDown)},
                        {1300, tr(u8"Abstand waagerecht"), text(FieldText::RepeatGapX)},
                        {1600, tr(u8"Abstand senkrecht"), text(FieldText::RepeatGapY)}});
    listing.advance(40);
    // The column at 400 is left out, which gives the first parameter twice the room of the second
    // and third.
    listing.writePairs({{100, tr(u8"Parameter 1"), text(FieldText::Param1)},
                        {700, tr(u8"Parameter 2"), text(FieldText::Param2)},
                        {1000, tr(u8"Parameter 3"), text(FieldText::Param3)},
                        {1300, tr(u8"Parameter 4"), text(FieldText::Param4)}});
    listing.advance(40);
    // Size and angle come from the form as numbers and need formatNumber, unlike the texts beside
    // them.
    listing.writePairs({{100, tr(u8"Ausrichtung"), text(FieldText::Alignment)},
                        {400, tr(u8"Einmaliger Druck"), text(FieldText::PrintOnce)},
                        {700, tr(u8"Schriftart"), text(FieldText::FontName)},
                        {1000, tr(u8"Schriftgröße"), formatNumber(form.font(slot, FieldFont::Size))},
                        {1300, tr(u8"Schriftwinkel"), formatNumber(form.font(slot, FieldFont::Angle))}});
}

}  // namespace

PrintOutcome printFormInfo(PrintEngine& engine, const FormModel& form) {
    // This return comes before anything is written, and endPrinterOutput is not called for an
    // output that did not begin.
    Canvas* printer = engine.beginPrinterOutput();
    if (!printer) return PrintOutcome::DeviceFailed;
    PrinterListing listing(*printer, engine.state().scale);
    listing.write(100, tr(u8"Info über das Formular ") + form.formFileName);
    listing.advance(90);
    writeSettings(listing, form);
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        writeSlot(listing, form, slot);
        // A slot takes 230 in height: four advances of 40 in writeSlot and this 70. checkPage is
        // called only here, between slots, and not among the four rows of one.
        listing.advance(70);
        listing.checkPage();
    }
    // Ending the output gives the result, so a failure at this point makes the whole listing
    // DeviceFailed.
    return engine.endPrinterOutput() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}

}  // namespace orv
