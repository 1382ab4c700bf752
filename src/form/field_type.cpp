/*
 * Answers what kind of field a slot is from its number alone. groupOf searches a table of slot
 * ranges, and fieldTypeOf and slotGroupOf each hand out a part of the row it finds. captionsOf
 * goes on from the type to the German captions.
 */
#include "form/field_type.h"

#include <array>

#include "text/cp1252_literal.h"
#include "text/table.h"

namespace orv {
namespace {

struct GroupRow {
    int first;
    int last;
    FieldType type;
};

// Both ends belong to the range, and the rows cover 1 to 69 without gap or overlap: slot 47 falls
// into 45 to 49 and is a line. Keep it so when moving a boundary, as the first match wins.
constexpr std::array<GroupRow, 12> Groups{{
    {FieldSlot::FirstDataText, FieldSlot::LastDataText, FieldType::DataText},
    {FieldSlot::FirstFixedText, FieldSlot::LastFixedText, FieldType::FixedText},
    {FieldSlot::FirstFrame, FieldSlot::LastFrame, FieldType::Frame},
    {FieldSlot::FirstLine, FieldSlot::LastLine, FieldType::Line},
    {FieldSlot::FirstCircle, FieldSlot::LastCircle, FieldType::Circle},
    {FieldSlot::FirstPicture, FieldSlot::LastPicture, FieldType::Picture},
    {FieldSlot::FirstTextFile, FieldSlot::LastTextFile, FieldType::TextFile},
    {FieldSlot::FirstDate, FieldSlot::LastDate, FieldType::Date},
    {FieldSlot::FirstTime, FieldSlot::LastTime, FieldType::Time},
    {FieldSlot::FirstRecordNumber, FieldSlot::LastRecordNumber, FieldType::RecordNumber},
    {FieldSlot::WaveSound, FieldSlot::WaveSound, FieldType::WaveSound},
    {FieldSlot::Directory, FieldSlot::Directory, FieldType::Directory},
}};

const GroupRow& groupOf(int slot) {
    for (const GroupRow& row : Groups) {
        if (slot >= row.first && slot <= row.last) return row;
    }
    // Reached for a slot outside 1 to 69, such as 0 or 70. There is no row to return then, so the
    // call must not come back.
    tableIndexFault(slot, FieldSlot::Directory);
}

}  // namespace

FieldType fieldTypeOf(int slot) { return groupOf(slot).type; }

SlotGroup slotGroupOf(int slot) {
    const GroupRow& row = groupOf(slot);
    return {row.first, row.last};
}

bool isShape(FieldType type) {
    return type == FieldType::Frame || type == FieldType::Line || type == FieldType::Circle;
}

const FieldTypeCaptions& captionsOf(FieldType type) {
    // Static, so the returned reference stays valid. The rows must stand in the order of
    // FieldType, whose value is the index: Circle is 4 and finds "Kreis". A new type needs a row
    // at its own position.
    static const std::array<FieldTypeCaptions, 12> captions{{
        {"Edit", "Edit", {"(Text davor)", "", "", ""}},
        {"Fester Text", "Fest", {"Text", "", "", ""}},
        {"Rahmen", "Box", {"(Linienart)", "x 2", "y 2", u8"(Stärke)"_cp1252}},
        {"Linie", "Linie", {"(Linienart)", "x 2", "y 2", u8"(Stärke)"_cp1252}},
        {"Kreis", "Kreis", {"(Linienart)", "x - D.", "y - D.", u8"(Stärke)"_cp1252}},
        {"Bild", "Bild", {"Pfad", "(x 2)", "(y 2)", ""}},
        {"Textfile", "Textfile", {"Pfad", "(y-Abstand)", "", ""}},
        {"Datum", "Datum", {"", "", "", ""}},
        {"Uhrzeit", "Uhrzeit", {"", "", "", ""}},
        {"Datennummer", "Nummer", {"", "", "", ""}},
        {"Wave-Sound mit Pfad", "Wave", {"Pfad", "", "", ""}},
        {"Direktory mit Laufwerk", "Direktory", {"", "Filter", "Filter", "Filter"}},
    }};
    return captions[static_cast<std::size_t>(type)];
}

}  // namespace orv
