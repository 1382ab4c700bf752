#include "shell/program.h"

#include "platform/window_numbers.h"

namespace orv {

Program::Program(Services services)
    : services_(services),
      dataDialog_(services.ui, records, form),
      handler_(services.ui, shell, routes_) {
    buildRoutes();
}

void Program::buildRoutes() {
    Ui& ui = services_.ui;
    routes_.stores.push_back({DataDialogNumber, [this] { dataDialog_.storeEdits(); }});
    routes_.scrollBars.push_back({{DataDialogNumber, RecordScrollBarId}, [this](const Event& event) {
                                      dataDialog_.scrollRecords(event.kind, event.scrollPos);
                                  }});
    routes_.controls.push_back(
        {DataDialogNumber, 310, false, [this, &ui] { runExitPrompt(ui, shell, exitSavers_); }});
}

void Program::startUp() {
    Ui& ui = services_.ui;
    dataDialog_.build();
    ui.showDialog(DataDialogNumber);
    ui.setDialogBackground(DataDialogNumber, DialogGrey);
    dataDialog_.syncScrollBar();
    dataDialog_.showRecord();
    ui.installHandler([this](const Event& event) { handleEvent(event); });
}

int Program::run() {
    while (!shell.finished) services_.ui.processOneEvent(true);
    return 0;
}

}  // namespace orv
