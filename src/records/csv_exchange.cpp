#include "records/csv_exchange.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/csv_reader.h"
#include "records/csv_rows.h"
#include "records/csv_writer.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {
namespace {

constexpr char CsvPattern[] = "*.csv";
constexpr char CsvExtension[] = ".csv";

enum Choice { ImportChoice = 1, ExportChoice = 2 };

void tellWhatDidNotFit(FileSession& session, const std::string& name, const FitReport& report) {
    const std::string lines = whatDidNotFit(report);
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
