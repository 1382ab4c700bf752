#pragma once

#include <string>

#include "files/file_session.h"
#include "form/form_model.h"
#include "platform/dialog_ui.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// "Datenbank…" of the "CSV" button: the first 1000 rows of a query into
// the record store, replacing the records or following them as the user
// chooses, the columns' names taken as the designations when asked; what
// does not fit is cut to fit and reported in one message, as the CSV
// import does.

namespace orv {

class DatabaseImport {
public:
    DatabaseImport(DialogUi& ui, FileSession& session, RecordStore& store, DataDialog& dialog, FormModel& form)
        : ui_(ui), session_(session), store_(store), dialog_(dialog), form_(form) {}

    // The dialog for the database's URL and the query, the last ones given
    // filled in.
    void openDialog();
    // "Ok": runs the query and imports its rows.
    void importRows();
    void closeDialog();

private:
    DialogUi& ui_;
    FileSession& session_;
    RecordStore& store_;
    DataDialog& dialog_;
    FormModel& form_;
    // Windows-1252, as the dialog's edits hold them.
    std::string url_;
    std::string query_;
};

}  // namespace orv
