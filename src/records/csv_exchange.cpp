#include "records/csv_exchange.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/csv_reader.h"
#include "records/csv_rows.h"
#include "records/csv_writer.h"
#include "records/record_import.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr char CsvPattern[] = "*.csv";

enum Choice { ImportChoice = 1, ExportChoice = 2, DatabaseChoice = 3 };

}  // namespace

void CsvExchange::exchangeCsv() {
    const int choice = session_.ui.messageBox(MessageIcon::Question, tr(u8"CSV-Datei importieren oder exportieren?"), 1,
                                              tr(u8"Import|Export|Datenbank…|Abbruch"));
    if (choice == ImportChoice) importCsv();
    if (choice == ExportChoice) exportCsv();
    if (choice == DatabaseChoice) databaseImport_.openDialog();
}

void CsvExchange::importCsv() {
    const std::string name = session_.ui.chooseFile(FileDialogMode::Open, CsvPattern, CsvPattern);
    // The store holds far less than such a file; a mail merge reads any.
    if (const auto identity = name.empty() ? std::nullopt : session_.files.identityOf(name);
        identity && identity->size > LoadedFileSizeLimit) {
        constexpr std::size_t Mebibyte = std::size_t{1} << 20;
        session_.tell(tr(u8"Die Datei|") + name + tr(u8"|ist größer als ") +
                      std::to_string(LoadedFileSizeLimit / Mebibyte) + tr(u8" MiB und wird nicht importiert.") +
                      tr(u8"|Der Aufruf orvanti --print AUS.pdf --csv DATEI.csv druckt CSV-Dateien") +
                      tr(u8"|jeder Größe als Serienbrief."));
        return;
    }
    std::string heldName;
    FileOrigin heldOrigin;
    const FileSession::Loaded file = session_.readFileToLoad(HeldFile{heldName, heldOrigin}, name);
    if (file.outcome != LoadOutcome::Loaded) return;
    // A header row and at most a store full of records are ever taken.
    const CsvTable table = readCsv(file.content, RecordCapacity + 1);
    if (table.rows.empty()) {
        session_.tell(tr(u8"Die Datei|") + name + tr(u8"|ist leer.|Die Datensätze bleiben unverändert."));
        return;
    }
    const std::optional<int> keeping = askRecordsKept(session_.ui, store_);
    if (!keeping) return;
    const int kept = *keeping;

    // The first line shows as the first new record while the user decides
    // what it is.
    FitReport report;
    putRecords(table.rows, 0, store_, report, kept);
    store_.rebuildVisibleList();  // a filter that matches nothing is told once, below
    showFirstImported(store_, dialog_, kept);
    const int answer = session_.ui.messageBox(
        MessageIcon::Question, tr(u8"Erste Zeile als Feldbezeichnungen übernehmen?"), 1, tr(u8" Ja |Nein"));
    if (answer == 1) {
        report = FitReport{};
        takeDesignations(table.rows.front(), form_, report);
        putRecords(table.rows, 1, store_, report, kept);
    }
    dialog_.rebuildAndShow();
    showFirstImported(store_, dialog_, kept);
    if (answer == 1 && session_.formLoaded) session_.formLoaded();
    report.foreignCharacters = table.valuesWithForeignCharacters;
    report.beyondLastRecord += table.valuesInRowsLeftOut;
    tellImported(session_, tr(u8"Datei"), name, store_.recordCount - kept, report);
}

void CsvExchange::exportCsv() {
    std::string name = session_.ui.chooseFile(FileDialogMode::Save, CsvPattern, CsvPattern);
    if (name.empty()) return;
    name = withExtensionOfPattern(name, CsvPattern);
    // The file dialog does not ask; a file of the name is replaced only on
    // the user's word, and never one the program holds or reads.
    const std::string target = session_.wholePath(name);
    if (session_.refusedAsInput(name, target, SavedFile::Csv)) return;
    if (session_.files.exists(target) &&
        !session_.confirm(tr(u8"Die Datei ") + target + tr(u8"|existiert bereits.|Trotzdem überschreiben?"))) {
        return;
    }
    FileOrigin written;
    // A failed write has been told of; the export ends either way.
    static_cast<void>(session_.replaceWith(target, recordsToCsv(store_, form_), written, name));
}

}  // namespace orv
