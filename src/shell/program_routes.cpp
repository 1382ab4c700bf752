/*
 * Fills the tables in routes_, from which the event handler finds the action for an event.
 * buildRoutes enters the stores and scroll bars, then calls one method per group for the buttons,
 * close actions and windows. Building the tables runs none of the actions: they are lambdas that
 * reach the models and services when their event comes. The constructor calls buildRoutes once; a
 * second call would enter the buttons and close actions twice, as they are appended.
 */
#include "form/font_choice.h"
#include "form/form_controls.h"
#include "form/form_file.h"
#include "ledger/article_controls.h"
#include "ledger/article_file.h"
#include "platform/window_numbers.h"
#include "printouts/form_info.h"
#include "printouts/ledger_printout.h"
#include "records/data_controls.h"
#include "records/database_controls.h"
#include "records/import_controls.h"
#include "records/record_operations.h"
#include "sheets/sheet_controls.h"
#include "shell/program.h"

// Which scroll bar, control and window runs which action. A route with
// storeFirst copies its dialog's controls into the model before the action.

namespace orv {
namespace {

// Adds a button of one dialog: button(id, storeFirst, action).
auto buttonsOf(EventRoutes& routes, int dialog) {
    // The returned function keeps a reference to routes, which must outlive it, and its own copy
    // of the dialog number. Made for the data dialog, button(DataControl::Search, true, action)
    // appends {DataDialogNumber, DataControl::Search, true, action}.
    return [&routes, dialog](int id, bool storeFirst, std::function<void()> action) {
        routes.controls.push_back({dialog, id, storeFirst, std::move(action)});
    };
}

}  // namespace

void Program::buildRoutes() {
    // A button with storeFirst needs its dialog in this table. The import, database and sheet
    // dialogs have no entry, so their buttons are added with storeFirst false.
    routes_.stores = {
        {FormDialogNumber, [this] { formDialog_.storeDialogToModel(); }},
        {DataDialogNumber, [this] { dataDialog_.storeEdits(); }},
        {ArticleDialogNumber, [this] { articleDialog_.storeArticleDialog(); }},
    };
    routes_.scrollBars = {
        {{FormDialogNumber, FormControl::FieldScrollBar},
         [this](const Event& e) {
             formDialog_.onFieldScroll(e);
             // The form dialog's buttons update the preview through the wrapper in
             // addFormDialogRoutes; the scroll bar does not pass through it and has to do so
             // itself.
             preview_.followChanges();
         }},
        {{DataDialogNumber, DataControl::RecordScrollBar},
         [this](const Event& e) { dataDialog_.scrollRecords(e.kind, e.scrollPos); }},
        {{ArticleDialogNumber, ArticleControl::ArticleScrollBar},
         [this](const Event& e) { articleDialog_.onArticleScroll(e); }},
        {{ArticleDialogNumber, ArticleControl::AccountScrollBar},
         [this](const Event& e) { articleDialog_.onAccountScroll(e); }},
    };
    addDataDialogRoutes();
    addFormDialogRoutes();
    addArticleDialogRoutes();
    addSheetDialogRoutes();
    addWindowRoutes();
}

void Program::addDataDialogRoutes() {
    // A reference to the object in services_, not a local copy, so the lambdas that capture it
    // stay usable after this method returns.
    PromptUi& prompts = services_.prompts;
    const auto button = buttonsOf(routes_, DataDialogNumber);
    button(DataControl::Search, true, [this] { recordSearch_.searchRecords(); });
    button(DataControl::Delete, false, [this, &prompts] { deleteRecord(prompts, records, dataDialog_); });
    button(DataControl::Filter, true, [this] { recordSearch_.filterRecords(); });
    // The data and form loaders show what they loaded and tell what they did
    // not; nothing is left for the route to do.
    button(DataControl::Load, false, [this] {
        static_cast<void>(loadDataFile(fileSession_, dataFile, records, dataDialog_, form, FileRequest::askUser()));
    });
    // Without the store first, text typed into a row but not yet copied by storeEdits would be
    // missing from the file.
    button(DataControl::Save, true, [this] { saveDataFile(fileSession_, dataFile, records, SaveTarget::askUser()); });
    button(DataControl::Print, true, [this] { printEngine_.printForm(); });
    button(DataControl::FormDialog, true, [this] { openFormDialog(); });
    // What the rows show is what "Alle" and "Daten" save.
    button(DataControl::End, true,
           [this, &prompts] { runExitPrompt(services_.dialogs, prompts, shell, exitSavers_, ledger); });
    button(DataControl::NewRecord, true,
           [this, &prompts] { newRecord(services_.dialogs, prompts, records, dataDialog_); });
    button(DataControl::Book, true, [this] { booking_.runBookingActions(); });
    button(DataControl::Sort, true, [this] { recordSearch_.sortRecords(); });
    button(DataControl::Directory, false, [this] { directoryReading_.readDirectory(); });
    // The dialog's frame is asked for at the press, so it is the one the dialog has then and not
    // the one at start-up.
    button(DataControl::Preview, true,
           [this] { preview_.openOrRaise(services_.dialogs.dialogFrame(DataDialogNumber)); });
    button(DataControl::Journal, true, [this] { journal_.showJournal(); });
    button(DataControl::Import, true, [this] { mediaImport_.openImportDialog(); });
    button(DataControl::Csv, true, [this] { csvExchange_.exchangeCsv(); });
    buttonsOf(routes_, ImportDialogNumber)(ImportControl::Ok, false, [this] { mediaImport_.importMediaPaths(); });
    routes_.dialogCloses.push_back({ImportDialogNumber, [this] { services_.dialogs.closeDialog(ImportDialogNumber); }});
    const auto databaseButton = buttonsOf(routes_, DatabaseDialogNumber);
    databaseButton(DatabaseControl::Ok, false, [this] { databaseImport_.importRows(); });
    // Cancel and the closing of the window both go through closeDialog, so a step added there
    // covers both ways out.
    databaseButton(DatabaseControl::Cancel, false, [this] { databaseImport_.closeDialog(); });
    routes_.dialogCloses.push_back({DatabaseDialogNumber, [this] { databaseImport_.closeDialog(); }});
}

// Whatever a button of the form dialog changed, an open preview shows.
void Program::addFormDialogRoutes() {
    // Wraps the plain adder: storeFirst is passed on unchanged and followChanges is put behind the
    // action. A press thus runs store, action, preview in this order; asked any earlier, the
    // preview would still see the form from before the action.
    const auto button = [this, add = buttonsOf(routes_, FormDialogNumber)](int id, bool storeFirst,
                                                                           std::function<void()> action) {
        add(id, storeFirst, [this, action = std::move(action)] {
            action();
            preview_.followChanges();
        });
    };
    button(FormControl::Load, false,
           [this] { static_cast<void>(loadForm(fileSession_, form, FileRequest::askUser())); });
    button(FormControl::Save, true, [this] { saveForm(fileSession_, form, SaveTarget::askUser()); });
    // The same printForm as in the data dialog, but each of the two buttons stores only its own
    // dialog first.
    button(FormControl::Print, true, [this] { printEngine_.printForm(); });
    button(FormControl::Preview, true,
           [this] { preview_.openOrRaise(services_.dialogs.dialogFrame(FormDialogNumber)); });
    button(FormControl::ArticleDialog, true, [this] { openArticleDialog(); });
    button(FormControl::DataDialog, true, [this] { showDataDialog(); });
    button(FormControl::CalibrationCorner, true, [this] { printEngine_.printCalibrationCorner(); });
    button(FormControl::Font, true, [this] { chooseFieldFont(services_.fonts, form, formDialog_); });
    button(FormControl::FormInfo, true, [this] { printFormInfo(printEngine_, form); });
    // The store matters here: placeWithMouse writes the coordinates into the model and then shows
    // the field in the dialog again, so text typed before the press but not stored would be
    // overwritten.
    button(FormControl::Place, true, [this] { startPlacement(); });
    button(FormControl::SheetChoice, true, [this] { sheetDialog_.open(); });
}

void Program::addSheetDialogRoutes() {
    const auto control = buttonsOf(routes_, SheetDialogNumber);
    control(SheetControl::Search, false, [this] { sheetDialog_.search(); });
    // An event of the list and the Take button do the same, so the list can be used without the
    // button.
    control(SheetControl::List, false, [this] { sheetDialog_.choose(); });
    control(SheetControl::Take, false, [this] { sheetDialog_.choose(); });
    control(SheetControl::Cancel, false, [this] { sheetDialog_.close(); });
    routes_.dialogCloses.push_back({SheetDialogNumber, [this] { sheetDialog_.close(); }});
}

void Program::addArticleDialogRoutes() {
    const auto button = buttonsOf(routes_, ArticleDialogNumber);
    // loadFile has already shown the current account but does not set the scroll bars, so they are
    // set for the new ledger and the dialog is shown once more. When nothing was loaded, the early
    // return leaves both alone.
    button(ArticleControl::Load, false, [this] {
        if (!wasLoaded(loadFile(FileKind::Articles, FileRequest::askUser()))) return;
        articleDialog_.setArticleScrollBars();
        articleDialog_.showArticleDialog();
    });
    button(ArticleControl::Save, true, [this] { saveArticleFile(fileSession_, ledger, SaveTarget::askUser()); });
    button(ArticleControl::Print, true,
           [this] { printLedger(services_.prompts, services_.files, printEngine_, ledger); });
    button(ArticleControl::FormDialog, true, [this] { openFormDialog(); });
}

void Program::addWindowRoutes() {
    routes_.leftPresses = {[this] { placeWithMouse(); }};
    // An entry holds the window's number and then its close, scroll and draw actions. The nullptr
    // stands in the scroll place: the record text window has no such action.
    routes_.windows = {
        {PreviewWindowNumber, [this] { closePreview(); },
         [this](const Event& e) {
             // The scroll event is taken in first, so that the redraw shows the new position.
             preview_.onPreviewScroll(e);
             preview_.redrawPreview();
         },
         [this] { preview_.redrawPreview(); }},
        {JournalWindowNumber, [this] { journal_.closeViewer(); },
         [this](const Event& e) { journal_.onViewerScroll(e); }, [this] { journal_.drawViewer(); }},
        {RecordTextWindowNumber, [this] { directoryReading_.closeDirectoryWindow(); }, nullptr,
         [this] { directoryReading_.drawDirectoryWindow(); }},
    };
}

}  // namespace orv
