#include "form/font_choice.h"
#include "form/form_file.h"
#include "printouts/form_info.h"
#include "ledger/article_file.h"
#include "printouts/ledger_printout.h"
#include "platform/window_numbers.h"
#include "records/record_operations.h"
#include "shell/program.h"

// Which scroll bar, control and window runs which action. A route with
// storeFirst copies its dialog's controls into the model before the action.

namespace orv {
namespace {

// Adds a button of one dialog: button(id, storeFirst, action).
auto buttonsOf(EventRoutes& routes, int dialog) {
    return [&routes, dialog](int id, bool storeFirst, std::function<void()> action) {
        routes.controls.push_back({dialog, id, storeFirst, std::move(action)});
    };
}

}  // namespace

void Program::buildRoutes() {
    routes_.stores = {
        {FormDialogNumber, [this] { formDialog_.storeDialogToModel(); }},
        {DataDialogNumber, [this] { dataDialog_.storeEdits(); }},
        {ArticleDialogNumber, [this] { articleDialog_.storeArticleDialog(); }},
    };
    routes_.scrollBars = {
        {{FormDialogNumber, FieldScrollBarId}, [this](const Event& e) { formDialog_.onFieldScroll(e); }},
        {{DataDialogNumber, RecordScrollBarId}, [this](const Event& e) { dataDialog_.scrollRecords(e.kind, e.scrollPos); }},
        {{ArticleDialogNumber, ArticleScrollBarId}, [this](const Event& e) { articleDialog_.onArticleScroll(e); }},
        {{ArticleDialogNumber, AccountScrollBarId}, [this](const Event& e) { articleDialog_.onAccountScroll(e); }},
    };
    addDataDialogRoutes();
    addFormDialogRoutes();
    addArticleDialogRoutes();
    addWindowRoutes();
}

void Program::addDataDialogRoutes() {
    Ui& ui = services_.ui;
    const auto button = buttonsOf(routes_, DataDialogNumber);
    button(301, true, [this] { recordSearch_.searchRecords(); });
    button(302, false, [this, &ui] { deleteRecord(ui, records, dataDialog_); });
    button(303, true, [this] { recordSearch_.filterRecords(); });
    button(306, false, [this] { loadDataFile(fileSession_, dataFile, records, dataDialog_, form); });
    button(307, true, [this] { saveDataFile(fileSession_, dataFile, records); });
    button(308, true, [this] { printEngine_.printForm(); });
    button(309, true, [this] { openFormDialog(); });
    button(310, false, [this, &ui] { runExitPrompt(ui, shell, exitSavers_); });
    button(311, true, [this, &ui] { newRecord(ui, records, dataDialog_); });
    button(312, true, [this] { booking_.runBookingActions(); });
    button(313, true, [this] { recordSearch_.sortRecords(); });
    button(314, false, [this] { directoryReading_.readDirectory(); });
    button(315, true, [this] { preview_.openOrRaise(); });
    button(316, true, [this] { journal_.showJournal(); });
    button(317, true, [this] { mediaImport_.openImportDialog(); });
    button(318, true, [this] { csvExchange_.exchangeCsv(); });
    buttonsOf(routes_, ImportDialogNumber)(301, false, [this] { mediaImport_.importMediaPaths(); });
    routes_.dialogCloses.push_back({ImportDialogNumber, [this] { services_.ui.closeDialog(ImportDialogNumber); }});
}

void Program::addFormDialogRoutes() {
    const auto button = buttonsOf(routes_, FormDialogNumber);
    button(301, false, [this] { loadForm(fileSession_, form); });
    button(302, true, [this] { saveForm(fileSession_, form); });
    button(303, true, [this] { printEngine_.printForm(); });
    button(304, true, [this] { preview_.openOrRaise(); });
    button(305, true, [this] { openArticleDialog(); });
    button(306, true, [this] { showDataDialog(); });
    button(307, true, [this] { printEngine_.printCalibrationCorner(); });
    button(308, true, [this] { chooseFieldFont(services_.fonts, form, formDialog_); });
    button(309, true, [this] { printFormInfo(printEngine_, form); });
    button(310, true, [this] { startPlacement(); });
}

void Program::addArticleDialogRoutes() {
    const auto button = buttonsOf(routes_, ArticleDialogNumber);
    button(301, false, [this] {
        if (!loadArticleFile(fileSession_, ledger)) return;
        articleDialog_.setArticleScrollBars();
        articleDialog_.showArticleDialog();
    });
    button(302, true, [this] { saveArticleFile(fileSession_, ledger); });
    button(303, true, [this] { printLedger(services_.ui, services_.files, printEngine_, ledger); });
    button(304, true, [this] { openFormDialog(); });
}

void Program::addWindowRoutes() {
    routes_.leftPresses = {[this] { placeWithMouse(); }};
    routes_.windows = {
        {PreviewWindowNumber, [this] { closePreview(); },
         [this](const Event& e) {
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
