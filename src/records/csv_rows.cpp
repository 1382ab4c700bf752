/*
 * Turns parsed rows into records or form designations and words the message on what was lost on
 * the way. putRecords and takeDesignations both go through putRow, which writes 19 values and adds
 * the row's counts to a FitReport the caller owns. The counts add up over calls, and whatDidNotFit
 * reads them at the end.
 */
#include "records/csv_rows.h"

#include <algorithm>

#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// A value as a field holds it: on one line.
std::string onOneLine(std::string value) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
}

// Fields 1..19 from the first 19 values of a row, the fields it has no
// value for emptied; what the reader left out or cut is counted.
template <typename Fields>
void putRow(const CsvRow& row, Fields& fields, FitReport& report) {
    for (std::size_t c = 0; c < EditableFieldCount; ++c) {
        fields[static_cast<int>(c) + 1] = c < row.values.size() ? onOneLine(row.values[c]) : std::string();
    }
    report.beyondLastColumn += row.valuesLeftOut;
    report.cut += row.valuesCut;
    report.lineBreaks += row.valuesWithLineBreaks;
    report.nulCharacters += row.valuesWithNulCharacters;
}

std::string valueCount(int count) { return count == 1 ? tr(u8"1 Wert") : formatNumber(count) + tr(u8" Werte"); }

// Starts with the "|" that parts message lines, so the result can follow a text directly: a count
// of 3 gives "|3 Werte nach Spalte 19: weggelassen".
void addLine(std::string& text, int count, const char8_t* what) {
    if (count > 0) text += "|" + valueCount(count) + tr(what);
}

}  // namespace

void putRecords(const std::vector<CsvRow>& rows, std::size_t skipped, RecordStore& store, FitReport& report, int kept) {
    int count = kept;
    for (std::size_t i = skipped; i < rows.size(); ++i) {
        // Tested before the increment, so the slot numbered RecordCapacity is still filled. With
        // 998 of 1000 records kept, two rows fit; later ones are counted by their values, not as
        // rows.
        if (count == RecordCapacity) {
            report.beyondLastRecord += nonEmptyValues(rows[i]);
        } else {
            DataRecord& record = store.records[++count];
            putRow(rows[i], record, report);
            // putRow writes fields 1..19 and nothing else, so what the slot's former record left
            // here is cleared separately.
            record[DirectoryListingField].clear();
        }
    }
    for (int r = count + 1; r <= RecordCapacity; ++r) store.records[r] = DataRecord{};
    store.recordCount = count;
}

void takeDesignations(const CsvRow& row, FormModel& form, FitReport& report) {
    Table<std::string, EditableFieldCount> designations;
    putRow(row, designations, report);
    // putRow emptied the designations past the row's end. A row of 5 values sets slots 1..5;
    // copying all 19 would wipe the others.
    const int columns = static_cast<int>(std::min<std::size_t>(row.values.size(), EditableFieldCount));
    for (int f = 1; f <= columns; ++f) form.fields[f].fieldText[FieldText::Designation] = std::move(designations[f]);
}

std::string whatDidNotFit(const FitReport& report) {
    std::string lines;
    addLine(lines, report.beyondLastColumn, trKey(u8" nach Spalte 19: weggelassen"));
    addLine(lines, report.beyondLastRecord, trKey(u8" nach dem 1000. Datensatz: weggelassen"));
    addLine(lines, report.cut, trKey(u8" über 254 Zeichen: auf 254 Zeichen gekürzt"));
    addLine(lines, report.lineBreaks, trKey(u8" mit Zeilenumbruch: Umbrüche durch Leerzeichen ersetzt"));
    addLine(lines, report.nulCharacters, trKey(u8" mit Nullzeichen: Nullzeichen durch Leerzeichen ersetzt"));
    addLine(lines, report.foreignCharacters,
            trKey(u8" mit Zeichen, die das Programm nicht darstellen kann: durch \"?\" ersetzt"));
    return lines;
}

}  // namespace orv
