/*
 * Prints a listing of a form: its file name, its settings and then its field slots one after
 * another. printFormInfo opens the printer output, builds the listing on that canvas with the
 * engine's scale, and closes the output at the end. writeSettings and writeSlot only write rows
 * and move down, so the spacing between blocks is shared between them and printFormInfo.
 */
#include "printouts/form_info.h"

#include "form/field_type.h"
#include "printouts/printer_listing.h"
#include "print/print_engine.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {
namespace {


void writeSettings(PrinterListing& listing, const FormModel& form) {
    // The lambda returns by value, so the rows hold copies of the setting texts.
    const auto setting = [&form](int slot) { return form.setting(slot); };
    // The first number of an entry steps by 300 from 100 to 1600. Both settings rows and the slot
    // rows keep to these steps, so captions stand below each other.
    listing.writePairs({{100, "x - Kalibrierung", setting(FormSetting::CalibrationX)},
                        {400, "y - Kalibrierung", setting(FormSetting::CalibrationY)},
                        {700, "Startpunk x", setting(FormSetting::StartX)},
                        {1000, "Startpunkt y", setting(FormSetting::StartY)},
                        {1300, "Zeilenabstand", setting(FormSetting::LineSpacing)},
                        {1600, "Listenausgabe", setting(FormSetting::ListOutput)}});
    listing.advance(70);
    listing.writePairs({{100, "Etikettenbreite", setting(FormSetting::LabelWidth)},
                        {400, u8"Etikettenhöhe"_cp1252, setting(FormSetting::LabelHeight)},
                        {700, "Anzahl waagerecht", setting(FormSetting::CountAcross)},
                        {1000, "Anzahl senkrecht", setting(FormSetting::CountDown)},
                        {1300, "Etikettenabstand w.", setting(FormSetting::GapAcross)},
                        {1600, "Etikettenabstand s.", setting(FormSetting::GapDown)}});
}

// Four rows, each 4 mm below the one before.
void writeSlot(PrinterListing& listing, const FormModel& form, int slot) {
    const auto text = [&form, slot](int k) { return form.text(slot, k); };
    // Each row is preceded by its own advance, so the listing is left on the last row and the
    // caller has to add the gap that follows.
    listing.advance(40);
    listing.writePairs({{100, "Datensatznummer", formatNumber(slot)},
                        {400, "Datensatztyp", captionsOf(fieldTypeOf(slot)).shortName},
                        {700, "Bezeichnung", text(FieldText::Designation)}});
    listing.advance(40);
    listing.writePairs({{100, "x - Position", text(FieldText::PosX)},
                        {400, "y - Position", text(FieldText::PosY)},
                        {700, "Anzahl waagerecht", text(FieldText::RepeatAcross)},
                        {1000, "Anzahl senkrecht", text(FieldText::RepeatDown)},
                        {1300, "Abstand waagerecht", text(FieldText::RepeatGapX)},
                        {1600, "Abstand senkrecht", text(FieldText::RepeatGapY)}});
    listing.advance(40);
    // Parameter 1 leaves out the step at 400 and so has twice the room of the others.
    listing.writePairs({{100, "Parameter 1", text(FieldText::Param1)},
                        {700, "Parameter 2", text(FieldText::Param2)},
                        {1000, "Parameter 3", text(FieldText::Param3)},
                        {1300, "Parameter 4", text(FieldText::Param4)}});
    listing.advance(40);
    // Font size and angle are numbers in the form and need formatNumber; the other entries of this
    // row are texts already.
    listing.writePairs({{100, "Ausrichtung", text(FieldText::Alignment)},
                        {400, "Einmaliger Druck", text(FieldText::PrintOnce)},
                        {700, "Schriftart", text(FieldText::FontName)},
                        {1000, u8"Schriftgröße"_cp1252, formatNumber(form.font(slot, FieldFont::Size))},
                        {1300, "Schriftwinkel", formatNumber(form.font(slot, FieldFont::Angle))}});
}

}  // namespace

PrintOutcome printFormInfo(PrintEngine& engine, const FormModel& form) {
    Canvas* printer = engine.beginPrinterOutput();
    // Without a canvas nothing is written, and endPrinterOutput is not called.
    if (!printer) return PrintOutcome::DeviceFailed;
    PrinterListing listing(*printer, engine.state().scale);
    listing.write(100, u8"Info über das Formular "_cp1252 + form.formFileName);
    listing.advance(90);
    writeSettings(listing, form);
    // Slots count from 1 and the last one is included. None is left out, so slots without entries
    // are listed as well.
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        writeSlot(listing, form, slot);
        // With the advance of 40 at the start of writeSlot, 110 tenths lie between the last row of
        // one slot and the first of the next. A slot takes 4 * 40 + 70 = 230 tenths, or 23 mm.
        listing.advance(70);
        // The page is checked here between slots and not between the four rows of one.
        listing.checkPage();
    }
    // A failure on closing the output counts as a device failure too, even though all rows have
    // been written.
    return engine.endPrinterOutput() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}

}  // namespace orv
