#pragma once

#include "files/file_session.h"
#include "form/form_model.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// "CSV" of the data dialog: records from and to spreadsheets. An import
// replaces the records or follows them, as the user chooses, and may take
// its first line as the designations of the form slots of its columns; what
// does not fit is cut to fit and reported in one message. An export writes
// fields 1..19.

namespace orv {

class CsvExchange {
public:
    CsvExchange(FileSession& session, RecordStore& store, DataDialog& dialog, FormModel& form)
        : session_(session), store_(store), dialog_(dialog), form_(form) {}

    // Asks for import or export and runs the one chosen.
    void exchangeCsv();

private:
    void importCsv();
    void exportCsv();

    FileSession& session_;
    RecordStore& store_;
    DataDialog& dialog_;
    FormModel& form_;
};

}  // namespace orv
