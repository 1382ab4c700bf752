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

enum Choice { ImportChoice = 1, ExportChoice = 2 };
enum RecordsChoice { ReplaceRecords = 1, AppendRecords = 2 };

// Shows the first record an import wrote: the first visible one under a
// filter, else the one after the kept records.
void showFirstImported(const RecordStore& store, DataDialog& dialog, int kept) {
    dialog.showPosition(store.filterInForce() ? 1 : kept + 1);
}

// The import ends by saying how many records it wrote, and what did not fit.
void tellImported(FileSession& session, const std::string& name, int imported, const FitReport& report) {
    const std::string done =
        (imported == 1 ? std::string("1 Datensatz") : formatNumber(imported) + u8" Datensätze"_cp1252) + " importiert.";
    const std::string lines = whatDidNotFit(report);
    if (lines.empty()) {
        session.ui.messageBox(MessageIcon::Information, done, 1, " Ok ");
        return;
    }
    session.tell(done + "|Nicht alles aus der Datei|" + name + u8"|passte in die Datensätze:"_cp1252 + lines +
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
    const std::string name = session_.ui.chooseFile(FileDialogMode::Open, CsvPattern, CsvPattern);
    std::string heldName;
    FileOrigin heldOrigin;
    const FileSession::Loaded file = session_.readFileToLoad(HeldFile{heldName, heldOrigin}, name);
    if (file.outcome != LoadOutcome::Loaded) return;
    // A header row and at most a store full of records are ever taken.
    const CsvTable table = readCsv(file.content, RecordCapacity + 1);
    if (table.rows.empty()) {
        session_.tell("Die Datei|" + name + u8"|ist leer.|Die Datensätze bleiben unverändert."_cp1252);
        return;
    }
    const int how = session_.ui.messageBox(MessageIcon::Question, u8"Datensätze ersetzen oder anhängen?"_cp1252,
                                           AppendRecords, u8"Ersetzen|Anhängen|Abbruch"_cp1252);
    if (how != ReplaceRecords && how != AppendRecords) return;
    // Records that hold nothing are no loss: an append starts in their place.
    const int kept = how == AppendRecords && store_.holdsValues() ? store_.recordCount : 0;

    // The first line shows as the first new record while the user decides
    // what it is.
    FitReport report;
    putRecords(table.rows, 0, store_, report, kept);
    store_.rebuildVisibleList();  // a filter that matches nothing is told once, below
    showFirstImported(store_, dialog_, kept);
    const int answer = session_.ui.messageBox(MessageIcon::Question,
                                              u8"Erste Zeile als Feldbezeichnungen übernehmen?"_cp1252, 1,
                                              " Ja |Nein");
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
    tellImported(session_, name, store_.recordCount - kept, report);
}

void CsvExchange::exportCsv() {
    std::string name = session_.ui.chooseFile(FileDialogMode::Save, CsvPattern, CsvPattern);
    if (name.empty()) return;
    name = withExtensionOfPattern(name, CsvPattern);
    // The file dialog does not ask; whatever file of the name there is, the
    // loaded data file among them, is replaced only on the user's word.
    const std::string target = session_.wholePath(name);
    if (session_.files.exists(target) &&
        !session_.confirm("Die Datei " + target + u8"|existiert bereits.|Trotzdem überschreiben?"_cp1252)) {
        return;
    }
    FileOrigin written;
    // A failed write has been told of; the export ends either way.
    static_cast<void>(session_.replaceWith(target, recordsToCsv(store_, form_), written, name));
}

}  // namespace orv
