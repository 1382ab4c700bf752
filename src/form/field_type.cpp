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

constexpr std::array<GroupRow, 12> Groups{{
    {1, 19, FieldType::DataText},
    {20, 39, FieldType::FixedText},
    {40, 44, FieldType::Frame},
    {45, 49, FieldType::Line},
    {50, 54, FieldType::Circle},
    {55, 59, FieldType::Picture},
    {60, 61, FieldType::TextFile},
    {62, 63, FieldType::Date},
    {64, 65, FieldType::Time},
    {66, 67, FieldType::RecordNumber},
    {68, 68, FieldType::WaveSound},
    {69, 69, FieldType::Directory},
}};

const GroupRow& groupOf(int slot) {
    for (const GroupRow& row : Groups) {
        if (slot >= row.first && slot <= row.last) return row;
    }
    tableIndexFault(slot, 69);
}

}  // namespace

FieldType fieldTypeOf(int slot) { return groupOf(slot).type; }

SlotGroup slotGroupOf(int slot) {
    const GroupRow& row = groupOf(slot);
    return {row.first, row.last};
}

const FieldTypeCaptions& captionsOf(FieldType type) {
    static const std::array<FieldTypeCaptions, 12> captions{{
        {"Edit", "Edit", {"(Text davor)", "", "", ""}},
        {"Fester Text", "Fest", {"Text", "", "", ""}},
        {"Rahmen", "Box", {"(Linienart)", "x 2", "y 2", cp1252(u8"(Stärke)")}},
        {"Linie", "Linie", {"(Linienart)", "x 2", "y 2", cp1252(u8"(Stärke)")}},
        {"Kreis", "Kreis", {"(Linienart)", "x - D.", "y - D.", cp1252(u8"(Stärke)")}},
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
