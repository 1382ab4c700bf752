/*
 * Lets the user enter a database address and a query and puts the result into the record store.
 * importRows reads the whole result first, so a failure or an empty result leaves the records
 * untouched; only then does it ask which records stay. The rows take the same way as CSV rows,
 * through recordRowOf and putRecords, and the counts of both steps end in one message. The address
 * and query last submitted are kept in the object for the next time the dialog opens.
 */
#include "records/database_import.h"

#include <vector>

#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "records/database_blocks.h"
#include "records/database_controls.h"
#include "records/database_url.h"
#include "records/record_import.h"
#include "text/codepage.h"
#include "text/translate.h"

namespace orv {
namespace {

namespace C = DatabaseControl;

// In the order of creation, which is also the tab order.
constexpr ControlRow DatabaseDialogRows[] = {
    {ControlKind::LabelLeft, C::UrlCaption, trKey(u8"Adresse:"), 10, 13, 60, 17},
    {ControlKind::ScrollingEdit, C::Url, u8"", 75, 10, 465, 20, true},
    {ControlKind::LabelLeft, C::QueryCaption, trKey(u8"Abfrage:"), 10, 43, 60, 17},
    {ControlKind::ScrollingEdit, C::Query, u8"", 75, 40, 465, 20, true},
    {ControlKind::DefaultPushButton, C::Ok, trKey(u8"Ok"), 360, 75, 85, 22, true},
    {ControlKind::PushButton, C::Cancel, trKey(u8"Abbrechen"), 455, 75, 85, 22, true},
};
// Esc closes it as "Abbrechen" does.
// Built when shown, so that its title is in the language chosen at the start.
DialogDef databaseDialogDefinition() { return {60, 40, 560, 145, tr(u8"Datenbank"), "Arial", 13, false, true}; }

// The rows of a query: the first a store holds, and the values of those
// after them, which are left out.
struct QueryRows {
    std::vector<std::string> names;
    std::vector<DatabaseRow> rows;
    int valuesLeftOut = 0;
    std::string failure;  // UTF-8; empty when every row was read
};

// Of 2500 rows with a capacity of 1000, the first 1000 are returned; the next 1000 and the last
// 500 are only counted.
QueryRows readRows(const std::string& url, const std::string& sql) {
    QueryRows read;
    StartedQuery started = startDatabaseQuery(url, sql);
    if (!started.query) {
        read.failure = started.failure;
        return read;
    }
    DatabaseQuery& query = *started.query;
    read.names = query.columnNames();
    static_cast<void>(query.fetch(RecordCapacity, read.rows));
    // The rest is counted a block at a time, so memory stays the same.
    for (std::vector<DatabaseRow> rest; query.fetch(RecordCapacity, rest); rest.clear()) {
        int ignored = 0;
        // Converted first so that nonEmptyValues counts them just as putRecords counts the rows it
        // has no room for.
        for (const DatabaseRow& row : rest) read.valuesLeftOut += nonEmptyValues(recordRowOf(row, ignored));
    }
    // fetch also returns false when the query breaks off, so this is looked at after the last
    // call. A failure among the rows only counted makes the caller give up the import as well.
    if (query.failure()) read.failure = *query.failure();
    return read;
}

}  // namespace

void DatabaseImport::openDialog() {
    DialogUi& ui = ui_;
    // An open dialog is only brought forward; filling it again would overwrite what is being
    // typed.
    if (ui.dialogExists(DatabaseDialogNumber)) {
        ui.raiseDialog(DatabaseDialogNumber);
        return;
    }
    ui.createDialog(DatabaseDialogNumber, databaseDialogDefinition());
    addControls(ui, DatabaseDialogNumber, DatabaseDialogRows);
    ui.setControlText(DatabaseDialogNumber, C::Url, url_);
    ui.setControlText(DatabaseDialogNumber, C::Query, query_);
    ui.showDialog(DatabaseDialogNumber);
    ui.setDialogBackground(DatabaseDialogNumber, DialogGrey);
}

void DatabaseImport::closeDialog() {
    if (ui_.dialogExists(DatabaseDialogNumber)) ui_.closeDialog(DatabaseDialogNumber);
}

void DatabaseImport::importRows() {
    DialogUi& ui = ui_;
    // Both texts are read before closeDialog takes the controls away. If either is empty, the
    // dialog stays open for the user to complete it.
    url_ = ui.controlText(DatabaseDialogNumber, C::Url);
    query_ = ui.controlText(DatabaseDialogNumber, C::Query);
    if (url_.empty() || query_.empty()) return;
    closeDialog();
    // The edits hold Windows-1252, the query functions take UTF-8; names, values and failures come
    // back through programText.
    const std::string url = cp1252ToUtf8(url_);
    const std::string shown = programText(shownDatabase(url));
    const QueryRows read = readRows(url, cp1252ToUtf8(query_));
    if (!read.failure.empty()) {
        session_.tell(tr(u8"Die Datenbank|") + shown + tr(u8"|kann nicht gelesen werden:|") +
                      programText(read.failure) + tr(u8"|Die Datensätze bleiben unverändert."));
        return;
    }
    if (read.rows.empty()) {
        session_.tell(tr(u8"Die Abfrage ergibt keine Zeile.|") +
                      std::string(tr(u8"Die Datensätze bleiben unverändert.")));
        return;
    }
    // Without an answer nothing has been changed yet, so the import can simply stop.
    const std::optional<int> kept = askRecordsKept(session_.ui, store_);
    if (!kept) return;

    FitReport report;
    std::vector<CsvRow> rows;
    rows.reserve(read.rows.size());
    for (const DatabaseRow& row : read.rows) rows.push_back(recordRowOf(row, report.foreignCharacters));
    // Nothing is skipped, because the column names are held apart from the rows. With 200 records
    // kept and 1000 rows read, 800 fit and the values of the other 200 are counted in the report.
    putRecords(rows, 0, store_, report, *kept);
    store_.rebuildVisibleList();  // a filter that matches nothing is told once, below
    // Puts the new records on screen before the question about the column names is asked.
    showFirstImported(store_, dialog_, *kept);
    const int answer = session_.ui.messageBox(
        MessageIcon::Question, tr(u8"Spaltennamen als Feldbezeichnungen übernehmen?"), 1, tr(u8" Ja |Nein"));
    if (answer == 1) {
        DatabaseRow names(read.names.begin(), read.names.end());
        // What does not fit of the names is kept out of the report, which speaks of record values
        // only.
        FitReport ignored;
        takeDesignations(recordRowOf(names, ignored.foreignCharacters), form_, ignored);
    }
    dialog_.rebuildAndShow();
    // rebuildAndShow goes back to the first visible record, so the first imported one has to be
    // shown again.
    showFirstImported(store_, dialog_, *kept);
    if (answer == 1 && session_.formLoaded) session_.formLoaded();
    // Joins the two counts: the values putRecords had no room for and those readRows never handed
    // over.
    report.beyondLastRecord += read.valuesLeftOut;
    tellImported(session_, trIn("im Satz", u8"Datenbank"), shown, store_.recordCount - *kept, report);
}

}  // namespace orv
