#pragma once

#include "form/file_session.h"
#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/services.h"
#include "records/data_dialog.h"
#include "records/data_file.h"
#include "records/record_store.h"
#include "records/search.h"
#include "records/search_state.h"
#include "shell/event_handler.h"
#include "shell/event_routes.h"
#include "shell/exit_prompt.h"
#include "shell/shell_state.h"

namespace orv {

// The whole program: one model object per subsystem for the whole run, the
// dialogs that edit them, and the one event handler.
class Program {
public:
    explicit Program(Services services);

    // Builds and shows the data dialog, fills it and installs the handler.
    void startUp();
    // Handles events until the exit prompt ends the program; the exit status.
    int run();

    void handleEvent(const Event& event) { handler_.handleEvent(event); }

    FormModel form;
    RecordStore records;
    Ledger ledger;
    DataFileState dataFile;
    ShellState shell;
    SearchState search;

    // What the exit prompt calls to save each kind of file.
    void setExitSavers(ExitSavers savers) { exitSavers_ = std::move(savers); }

    Services services() const { return services_; }
    DataDialog& dataDialog() { return dataDialog_; }

private:
    void buildRoutes();
    // Loads "default.frm", "default.dat" and "default.art" where they exist.
    void loadDefaultFiles();

    Services services_;
    FileSession fileSession_;
    DataDialog dataDialog_;
    RecordSearch recordSearch_;
    EventRoutes routes_;
    ExitSavers exitSavers_;
    EventHandler handler_;
};

}  // namespace orv
