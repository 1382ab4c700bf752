#include "records/csv_exchange.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/csv_reader.h"
#include "records/csv_writer.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {
namespace {

constexpr char CsvPattern[] = "*.csv";
constexpr char CsvExtension[] = ".csv";

enum Choice { ImportChoice = 1, ExportChoice = 2 };

using Row = std::vector<std::string>;
using RecordTable = Table<DataRecord, RecordCapacity>;

// How many values of an import were changed or left out to fit, by kind.
struct FitReport {
    int beyondLastColumn = 0;
    int beyondLastRecord = 0;
    int cut = 0;
    int lineBreaks = 0;
    int foreignCharacters = 0;
};

int nonEmptyValues(const Row& row, std::size_t from) {
    int count = 0;
    for (std::size_t c = from; c < row.size(); ++c) count += row[c].empty() ? 0 : 1;
    return count;
}

// A value as a field holds it: on one line, at most as long as an edit row.
std::string fitted(std::string value, FitReport& report) {
    if (value.find('\n') != std::string::npos) {
        std::replace(value.begin(), value.end(), '\n', ' ');
        ++report.lineBreaks;
    }
    if (value.size() > static_cast<std::size_t>(ControlTextLimit)) {
        value.resize(ControlTextLimit);
        ++report.cut;
    }
    return value;
}

// Fields 1..19 from the first 19 values of a row; the rest are counted.
template <typename Fields>
void putRow(const Row& row, Fields& fields, FitReport& report) {
    for (std::size_t c = 0; c < row.size() && c < EditableFieldCount; ++c) {
        fields[static_cast<int>(c) + 1] = fitted(row[c], report);
    }
    report.beyondLastColumn += nonEmptyValues(row, EditableFieldCount);
}

// Records 1..n from the rows after the skipped ones, as many as fit; the
// records after them are emptied.
void putRecords(const std::vector<Row>& rows, std::size_t skipped, RecordStore& store, FitReport& report) {
    auto records = std::make_unique<RecordTable>();
    int count = 0;
    for (std::size_t i = skipped; i < rows.size(); ++i) {
        if (count == RecordCapacity) {
            report.beyondLastRecord += nonEmptyValues(rows[i], 0);
        } else {
            putRow(rows[i], (*records)[++count], report);
        }
    }
    store.records = std::move(*records);
    store.recordCount = count;
}

// The designations of form slots 1..19 from a row; slots it has no value for
// get none.
void takeDesignations(const Row& row, FormModel& form, FitReport& report) {
    Table<std::string, EditableFieldCount> designations;
    putRow(row, designations, report);
    for (int f = 1; f <= EditableFieldCount; ++f) {
        form.fields[f].fieldText[FieldText::Designation] = std::move(designations[f]);
    }
}

std::string valueCount(int count) { return count == 1 ? "1 Wert" : formatNumber(count) + " Werte"; }

void addLine(std::string& text, int count, const char8_t* what) {
    if (count > 0) text += "|" + valueCount(count) + cp1252(what);
}

void tellWhatDidNotFit(FileSession& session, const std::string& name, const FitReport& report) {
    std::string lines;
    addLine(lines, report.beyondLastColumn, u8" nach Spalte 19: weggelassen");
    addLine(lines, report.beyondLastRecord, u8" nach dem 1000. Datensatz: weggelassen");
    addLine(lines, report.cut, u8" über 254 Zeichen: auf 254 Zeichen gekürzt");
    addLine(lines, report.lineBreaks, u8" mit Zeilenumbruch: Umbrüche durch Leerzeichen ersetzt");
    addLine(lines, report.foreignCharacters,
            u8" mit Zeichen, die das Programm nicht darstellen kann: durch \"?\" ersetzt");
    if (lines.empty()) return;
    session.tell("Nicht alles aus der Datei|" + name + cp1252(u8"|passte in die Datensätze:") + lines +
                 "|Alles andere ist geladen.");
}

}  // namespace

void CsvExchange::exchangeCsv() {
    const int choice = session_.ui.messageBox(MessageIcon::Question, "CSV-Datei importieren oder exportieren?", 1,
                                              "Import|Export|Abbruch");
    if (choice == ImportChoice) importCsv();
    if (choice == ExportChoice) exportCsv();
}

void CsvExchange::importCsv() {
    const std::string name = session_.ui.chooseFile(CsvPattern, CsvPattern);
    std::string heldName;
    const std::optional<std::string> content = session_.readFileToLoad(heldName, name);
    if (!content) return;
    const CsvTable table = readCsv(*content);
    if (table.rows.empty()) {
        session_.tell("Die Datei|" + name + cp1252(u8"|ist leer.|Die Datensätze bleiben unverändert."));
        return;
    }

    // The first line shows as record 1 while the user decides what it is.
    FitReport report;
    putRecords(table.rows, 0, store_, report);
    store_.rebuildVisibleList();  // a filter that matches nothing is told once, below
    dialog_.syncScrollBar();
    dialog_.showRecord();
    const int answer = session_.ui.messageBox(MessageIcon::Question,
                                              cp1252(u8"Erste Zeile als Feldbezeichnungen übernehmen?"), 1,
                                              " Ja |Nein");
    if (answer == 1) {
        report = FitReport{};
        takeDesignations(table.rows.front(), form_, report);
        putRecords(table.rows, 1, store_, report);
    }
    dialog_.rebuildAndShow();
    if (answer == 1 && session_.formLoaded) session_.formLoaded();
    report.foreignCharacters = table.valuesWithForeignCharacters;
    tellWhatDidNotFit(session_, name, report);
}

void CsvExchange::exportCsv() {
    std::string name = session_.ui.chooseFile(CsvPattern, CsvPattern);
    if (name.empty()) return;
    if (bareFileName(name).find('.') == std::string::npos) name += CsvExtension;
    session_.writeSavedFile(name, recordsToCsv(store_, form_));
}

}  // namespace orv
