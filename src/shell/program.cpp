/*
 * Joins the models, dialogs, file handling, printing and preview into one object and runs it. The
 * constructor hands the subsystems references to the same form, records and ledger, so a change
 * made by one is there for the others, and sets callbacks where a load, a save or a print must
 * reach another part. startUp has to come before run: it builds the data dialog, loads the default
 * files and installs the event handler, without which run's events would not get to handleEvent.
 */
#include "shell/program.h"

#include <utility>

#include "form/form_file.h"
#include "ledger/article_file.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "shell/run_inputs.h"
#include "text/codepage.h"

namespace orv {

// Members are built in the order the class declares them, and several take references to earlier
// ones: preview_ needs printEngine_, booking_ needs journal_, handler_ needs routes_. Moving a
// declaration can therefore break this list. The callbacks capture this, so the object has to stay
// where it was built.
Program::Program(Services services)
    : services_(services),
      fileSession_{services.prompts, services.files},
      dataDialog_(services.dialogs, services.prompts, records, form),
      formDialog_(services.dialogs, form),
      articleDialog_(services.dialogs, ledger),
      recordSearch_(services.dialogs, services.prompts, services.pointer, services.events, records, dataDialog_,
                    search),
      directoryReading_(services.windows, services.prompts, services.files, records, form),
      mediaImport_(services.dialogs, services.prompts, services.files, records, dataDialog_),
      databaseImport_(services.dialogs, fileSession_, records, dataDialog_, form),
      csvExchange_(fileSession_, records, dataDialog_, form, databaseImport_),
      printEngine_(PrintServices{services.windows, services.prompts, services.clock, services.files, services.printing,
                                 services.sound},
                   form, records, ledger),
      preview_(services.windows, services.printing, printEngine_, form),
      journal_(services.windows, services.prompts, services.files, services.clock, ledger, records),
      booking_(services.windows, services.prompts, services.pointer, ledger, records, journal_, articleDialog_),
      sheets_(services.files, sheetCatalogueFolder()),
      sheetDialog_(services.dialogs, services.prompts, sheets_,
                   [this](const SheetGrid& grid) {
                       formDialog_.takeSheet(grid);
                       preview_.followChanges();
                   }),
      handler_(search, routes_) {
    dataDialog_.setRecordShown([this] { preview_.bringToFront(); });
    fileSession_.formLoaded = [this] {
        // The form dialog may not be built yet, as when the default form loads at start-up;
        // openFormDialog then fills it from the model later.
        if (formDialog_.built()) {
            formDialog_.updateFieldScrollBar();
            formDialog_.showFieldInDialog();
        }
        dataDialog_.showRecord();
    };
    // At the end each file is saved under the name it holds.
    exitSavers_ = {[this] { return saveDataFile(fileSession_, dataFile, records, SaveTarget::heldName()); },
                   [this] { return saveForm(fileSession_, form, SaveTarget::heldName()); },
                   [this] { return saveArticleFile(fileSession_, ledger, SaveTarget::heldName()); }};
    listenToPrinting();
    guardOutputs();
    buildRoutes();
}

void Program::listenToPrinting() {
    PrintListener listener;
    // "#Add" wrote a counter back: the dialogs show the new value.
    listener.recordFieldWritten = [this](int field) {
        // With the control set from the store, a later storeEdits copies back the new counter and
        // not the value from before the print.
        services_.dialogs.setControlText(DataDialogNumber, DataControl::rowEdit(field),
                                         records.field(records.currentRecord, field));
    };
    listener.formTextWritten = [this](int) { formDialog_.showFieldInDialog(); };
    printEngine_.setListener(std::move(listener));
}

void Program::guardOutputs() {
    fileSession_.saveGuard = [this](const std::string& path, SavedFile kind) {
        // Put together on each call, because the start folder and the loaded files are set only
        // after the constructor has installed this guard.
        const LoadedInputs loaded{fileSession_.startFolder, form, records, dataFile, ledger};
        return loadedInputReplacedBy(path, kind, loaded, services_.files);
    };
    printEngine_.setOutputGuard([this](const std::string& path) -> std::optional<std::string> {
        const LoadedInputs loaded{fileSession_.startFolder, form, records, dataFile, ledger};
        const auto input = loadedInputWrittenBy(path, loaded, services_.files);
        if (!input) return std::nullopt;
        // Made of Windows-1252 names, the message converts back whole.
        const std::string message = outputRefusal(cp1252ToUtf8(path), cp1252ToUtf8(*input));
        // A message that does not convert is passed on in UTF-8, so that the refusal is not lost.
        return utf8ToCp1252(message).value_or(message);
    });
}

void Program::startPlacement() {
    preview_.openOrRaise(services_.dialogs.dialogFrame(FormDialogNumber));
    // Set from whatever state there was, so "Setzen" pressed while a second point is awaited
    // starts over at the first.
    shell.placementState = PlacementState::AwaitFirstPoint;
    services_.pointer.setCursorShape(CursorShape::Cross);
}

void Program::closePreview() {
    preview_.closePreview();
    services_.pointer.setCursorShape(CursorShape::Arrow);
    services_.pointer.releaseCapture();
}

void Program::startUp() {
    DialogUi& dialogs = services_.dialogs;
    dataDialog_.build();
    dialogs.showDialog(DataDialogNumber);
    dialogs.setDialogBackground(DataDialogNumber, DialogGrey);
    dataDialog_.syncScrollBar();
    dataDialog_.showRecord();
    // The data dialog has to be built by now, as loading a form or a data file shows its contents
    // there.
    loadDefaultFiles();
    services_.events.installHandler([this](const Event& event) { handleEvent(event); });
}

void Program::loadDefaultFiles() {
    const FileSystem& files = services_.files;
    fileSession_.startFolder = files.currentDirectory();
    for (const char* name : {DefaultFormFileName, DefaultDataFileName, DefaultArticleFileName}) {
        if (!files.exists(name)) fileSession_.absentAtStart.insert(fileSession_.wholePath(name));
    }
    // A default file that does not load has been told of; the program
    // starts without it.
    const std::pair<FileKind, const char*> defaults[] = {{FileKind::Form, DefaultFormFileName},
                                                         {FileKind::Data, DefaultDataFileName},
                                                         {FileKind::Articles, DefaultArticleFileName}};
    for (const auto& [kind, name] : defaults) {
        // A file that exists gets an entry whatever its outcome, a missing one gets none: with
        // only the form and the data file there, defaultFileLoads_ ends up with two entries.
        if (files.exists(name)) defaultFileLoads_.push_back({kind, name, loadFile(kind, FileRequest::named(name))});
    }
}

namespace {

// A main dialog is built on its first demand, then only shown again.
template <typename Dialog>
void openMainDialog(DialogUi& ui, int number, Dialog& dialog, void (Dialog::*fill)(), void (Dialog::*show)()) {
    // On later calls neither fill nor show runs, so the controls appear as they stand.
    if (dialog.built()) {
        ui.showDialog(number);
        return;
    }
    // fill comes before show: for the form dialog the scroll bar is brought up to date before the
    // field is shown.
    dialog.build();
    ui.showDialog(number);
    ui.setDialogBackground(number, DialogGrey);
    (dialog.*fill)();
    (dialog.*show)();
}

}  // namespace

void Program::openFormDialog() {
    openMainDialog(services_.dialogs, FormDialogNumber, formDialog_, &FormDialog::updateFieldScrollBar,
                   &FormDialog::showFieldInDialog);
}

void Program::openArticleDialog() {
    openMainDialog(services_.dialogs, ArticleDialogNumber, articleDialog_, &ArticleDialog::setArticleScrollBars,
                   &ArticleDialog::showArticleDialog);
}

// Showing the record brings an open preview to the front; the data dialog
// the user asked for then goes on top of it and takes the keyboard.
void Program::showDataDialog() {
    // The form dialog's button stores its controls first, so designations just typed there are
    // already in the form when they are shown here.
    dataDialog_.showDesignations();
    dataDialog_.showRecord();
    services_.dialogs.showDialog(DataDialogNumber);
}

// After a form or an article file the dialog is refreshed only if wasLoaded accepts the outcome.
// The data loader is handed the dialog itself and needs no further step here.
LoadOutcome Program::loadFile(FileKind kind, const FileRequest& request) {
    LoadOutcome outcome = LoadOutcome::Refused;
    switch (kind) {
        case FileKind::Form:
            outcome = loadForm(fileSession_, form, request);
            if (wasLoaded(outcome)) dataDialog_.showDesignations();
            break;
        case FileKind::Data: outcome = loadDataFile(fileSession_, dataFile, records, dataDialog_, form, request); break;
        case FileKind::Articles:
            // Bookings the journal holds are saved, on "Ja", as at the end.
            outcome = loadArticleFile(fileSession_, ledger, request, exitSavers_.saveArticles);
            // Before the article dialog is built, showing it only computes
            // the current account's consolidated balance.
            if (wasLoaded(outcome)) articleDialog_.showArticleDialog();
            break;
    }
    return outcome;
}

// shell.finished is tested between events, so the action that sets it still runs to its end. If it
// is set before the call, no event is handled.
int Program::run() {
    while (!shell.finished) services_.events.processOneEvent(true);
    return 0;
}

}  // namespace orv
