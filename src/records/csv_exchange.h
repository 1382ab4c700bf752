#pragma once

#include "files/file_session.h"
#include "form/form_model.h"
#include "records/data_dialog.h"
#include "records/database_import.h"
#include "records/record_store.h"

// "CSV" of the data dialog: records from and to spreadsheets. An import
// replaces the records or follows them, as the user chooses, and may take
// its first line as the designations of the form slots of its columns; what
// does not fit is cut to fit and reported in one message. An export writes
// fields 1..19. A database's rows come in through DatabaseImport.

namespace orv {

class CsvExchange {
public:
    CsvExchange(FileSession& session, RecordStore& store, DataDialog& dialog, FormModel& form,
                DatabaseImport& databaseImport)
        : session_(session), store_(store), dialog_(dialog), form_(form), databaseImport_(databaseImport) {}

    // Asks for import, export or an import from a database and runs the
    // one chosen.
    void exchangeCsv();

private:
    void importCsv();
    void exportCsv();

    FileSession& session_;
    RecordStore& store_;
    DataDialog& dialog_;
    FormModel& form_;
    DatabaseImport& databaseImport_;
};

}  // namespace orv
