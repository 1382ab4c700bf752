#include "shell/program.h"

#include "form/form_file.h"
#include "ledger/article_file.h"
#include "platform/window_numbers.h"
#include "records/record_operations.h"

namespace orv {

Program::Program(Services services)
    : services_(services),
      fileSession_{services.ui, services.files, shell.unattendedFileMode},
      dataDialog_(services.ui, records, form),
      recordSearch_(services.ui, records, dataDialog_, search),
      handler_(services.ui, shell, search, routes_) {
    // The form dialog, once built, also shows its settings and slot 1 here.
    fileSession_.formLoaded = [this] { dataDialog_.showRecord(); };
    exitSavers_ = {[this] { return saveDataFile(fileSession_, dataFile, records); },
                   [this] { return saveForm(fileSession_, form); },
                   [this] { return saveArticleFile(fileSession_, ledger); }};
    buildRoutes();
}

void Program::buildRoutes() {
    Ui& ui = services_.ui;
    routes_.stores.push_back({DataDialogNumber, [this] { dataDialog_.storeEdits(); }});
    routes_.scrollBars.push_back({{DataDialogNumber, RecordScrollBarId}, [this](const Event& event) {
                                      dataDialog_.scrollRecords(event.kind, event.scrollPos);
                                  }});
    const auto dataButton = [this](int id, bool storeFirst, std::function<void()> action) {
        routes_.controls.push_back({DataDialogNumber, id, storeFirst, std::move(action)});
    };
    dataButton(301, true, [this] { recordSearch_.searchRecords(); });
    dataButton(302, false, [this, &ui] { deleteRecord(ui, records, dataDialog_); });
    dataButton(303, true, [this] { recordSearch_.filterRecords(); });
    dataButton(306, false, [this] { loadDataFile(fileSession_, dataFile, records, dataDialog_, form); });
    dataButton(307, true, [this] { saveDataFile(fileSession_, dataFile, records); });
    dataButton(310, false, [this, &ui] { runExitPrompt(ui, shell, exitSavers_); });
    dataButton(311, true, [this, &ui] { newRecord(ui, records, dataDialog_); });
    dataButton(313, true, [this] { recordSearch_.sortRecords(); });
}

void Program::startUp() {
    Ui& ui = services_.ui;
    dataDialog_.build();
    ui.showDialog(DataDialogNumber);
    ui.setDialogBackground(DataDialogNumber, DialogGrey);
    dataDialog_.syncScrollBar();
    dataDialog_.showRecord();
    loadDefaultFiles();
    ui.installHandler([this](const Event& event) { handleEvent(event); });
}

void Program::loadDefaultFiles() {
    const FileSystem& files = services_.files;
    shell.unattendedFileMode = true;
    if (files.exists(DefaultFormFileName)) {
        loadForm(fileSession_, form);
        dataDialog_.showDesignations();
    }
    if (files.exists(DefaultDataFileName)) loadDataFile(fileSession_, dataFile, records, dataDialog_, form);
    if (files.exists(DefaultArticleFileName)) loadArticleFile(fileSession_, ledger);
    shell.unattendedFileMode = false;
}

int Program::run() {
    while (!shell.finished) services_.ui.processOneEvent(true);
    return 0;
}

}  // namespace orv
