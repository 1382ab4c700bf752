/*
 * Finds a slot's type and group bounds in one table of number ranges, and a type's translated
 * captions in a second table. Both slot lookups go through groupOf, so type and bounds cannot
 * disagree. The range table is searched, while the caption table is indexed by the enum's value
 * and so depends on the order of FieldType.
 */
#include "form/field_type.h"

#include <array>

#include "text/table.h"
#include "text/translate.h"

namespace orv {
namespace {

// Both ends belong to the range; a group of a single slot, such as 68 for WaveSound, has first
// equal to last.
struct GroupRow {
    int first;
    int last;
    FieldType type;
};

// The ranges join without gap or overlap from 1 to 69. Whoever moves a bound has to move its
// neighbour's too, or a slot is left without a type or falls to the earlier of two rows.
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
    // Reached by slots below 1 or above 69. No return follows, so this call must not come back.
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

FieldTypeCaptions captionsOf(FieldType type) {
    struct CaptionKeys {
        const char8_t* dialogCaption;
        const char8_t* shortName;
        const char8_t* paramCaptions[4];
    };
    // Rows stand in the order of FieldType, as the cast below picks them by the enumerator's
    // value: Circle is 4 and takes the fifth row. A type inserted in the enum needs its row at the
    // same place.
    static constexpr std::array<CaptionKeys, 12> Keys{{
        {trKey(u8"Edit"), trKey(u8"Edit"), {trKey(u8"(Text davor)"), u8"", u8"", u8""}},
        {trKey(u8"Fester Text"), trKey(u8"Fest"), {trKey(u8"Text"), u8"", u8"", u8""}},
        {trKey(u8"Rahmen"),
         trKey(u8"Box"),
         {trKey(u8"(Linienart)"), trKey(u8"x 2"), trKey(u8"y 2"), trKey(u8"(Stärke)")}},
        {trKey(u8"Linie"),
         trKey(u8"Linie"),
         {trKey(u8"(Linienart)"), trKey(u8"x 2"), trKey(u8"y 2"), trKey(u8"(Stärke)")}},
        {trKey(u8"Kreis"),
         trKey(u8"Kreis"),
         {trKey(u8"(Linienart)"), trKey(u8"x - D."), trKey(u8"y - D."), trKey(u8"(Stärke)")}},
        {trKey(u8"Bild"), trKey(u8"Bild"), {trKey(u8"Pfad"), trKey(u8"(x 2)"), trKey(u8"(y 2)"), u8""}},
        {trKey(u8"Textfile"), trKey(u8"Textfile"), {trKey(u8"Pfad"), trKey(u8"(y-Abstand)"), u8"", u8""}},
        {trKey(u8"Datum"), trKey(u8"Datum"), {u8"", u8"", u8"", u8""}},
        {trKey(u8"Uhrzeit"), trKey(u8"Uhrzeit"), {u8"", u8"", u8"", u8""}},
        {trKey(u8"Datennummer"), trKey(u8"Nummer"), {u8"", u8"", u8"", u8""}},
        {trKey(u8"Wave-Sound mit Pfad"), trKey(u8"Wave"), {trKey(u8"Pfad"), u8"", u8"", u8""}},
        {trKey(u8"Direktory mit Laufwerk"),
         trKey(u8"Direktory"),
         {u8"", trKey(u8"Filter"), trKey(u8"Filter"), trKey(u8"Filter")}},
    }};
    const CaptionKeys& keys = Keys[static_cast<std::size_t>(type)];
    return {
        tr(keys.dialogCaption),
        tr(keys.shortName),
        {tr(keys.paramCaptions[0]), tr(keys.paramCaptions[1]), tr(keys.paramCaptions[2]), tr(keys.paramCaptions[3])}};
}

}  // namespace orv
