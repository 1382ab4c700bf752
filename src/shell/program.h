#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_session.h"
#include "form/form_dialog.h"
#include "form/form_model.h"
#include "form/placement_history.h"
#include "ledger/article_dialog.h"
#include "ledger/booking.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"
#include "platform/services.h"
#include "print/preview.h"
#include "print/preview_grips.h"
#include "print/print_engine.h"
#include "records/csv_exchange.h"
#include "records/data_dialog.h"
#include "records/data_file.h"
#include "records/database_import.h"
#include "records/directory_reading.h"
#include "records/media_import.h"
#include "records/record_store.h"
#include "records/search.h"
#include "records/search_state.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_dialog.h"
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

    // Builds and shows the data dialog, fills it, loads the default files
    // and installs the handler.
    void startUp();
    // Handles events until the exit prompt ends the program; the exit status.
    int run();

    void handleEvent(const Event& event) { handler_.handleEvent(event); }

    // Loads the file of the kind the request names or the user chooses, as
    // the start-up loads its default file: a form's designations shown in
    // the data dialog, the current account of articles shown, which computes
    // its consolidated balance.
    enum class FileKind { Form, Data, Articles };
    [[nodiscard]] LoadOutcome loadFile(FileKind kind, const FileRequest& request);

    // A default file that was there at the start, and how its load ended.
    struct DefaultFileLoad {
        FileKind kind;
        const char* name;
        LoadOutcome outcome;
    };
    const std::vector<DefaultFileLoad>& defaultFileLoads() const { return defaultFileLoads_; }

    FormModel form;
    RecordStore records;
    Ledger ledger;
    DataFileState dataFile;
    ShellState shell;
    SearchState search;

    // What the exit prompt calls to save each kind of file.
    void setExitSavers(ExitSavers savers) { exitSavers_ = std::move(savers); }
    // The data, form and article files saved as the exit prompt's "Alle"
    // saves them; false when a save failed and the user has been told.
    [[nodiscard]] bool saveAllFiles() { return orv::saveAllFiles(exitSavers_); }

    Services services() const { return services_; }
    DataDialog& dataDialog() { return dataDialog_; }
    PrintEngine& printEngine() { return printEngine_; }
    Preview& preview() { return preview_; }
    DirectoryReading& directoryReading() { return directoryReading_; }
    SheetCatalogue& sheets() { return sheets_; }

private:
    // The routing tables of the handler; in program_routes.cpp.
    void buildRoutes();
    void addDataDialogRoutes();
    void addFormDialogRoutes();
    void addArticleDialogRoutes();
    void addSheetDialogRoutes();
    void addWindowRoutes();
    // Loads "default.frm", "default.dat" and "default.art" where they exist.
    void loadDefaultFiles();
    // Shows a main dialog, building it on first demand.
    void openFormDialog();
    void openArticleDialog();
    void showDataDialog();
    // What the print engine reports while it draws.
    void listenToPrinting();
    // An output chosen in a dialog is never a file the program reads, nor
    // does a save replace one.
    void guardOutputs();
    // "Setzen": the preview opened or raised, the cross-hair set.
    void startPlacement();
    // A left press while a placement is pending; in mouse_placement.cpp.
    // False when none is.
    bool placeWithMouse();
    // Dragging in the preview and taking placements back; in
    // field_dragging.cpp.
    void pressInPreview();
    void onPreviewMouse(const Event& event);
    void takeBackPlacement(EditCommand command);
    void showGripUnderPointer();
    // The preview's view chosen from its context menu.
    void chooseView();
    void endDrag();
    // Where the grabbed field or corner would go, outlined over the preview.
    void showDragOutline();
    // The slot placed shown in the form dialog, the preview drawn anew.
    void showPlacedSlot(int slot);
    [[nodiscard]] std::optional<Grip> gripUnderPointer() const;
    [[nodiscard]] PreviewMeasure previewMeasure() const;
    void closePreview();

    Services services_;
    FileSession fileSession_;
    DataDialog dataDialog_;
    FormDialog formDialog_;
    ArticleDialog articleDialog_;
    RecordSearch recordSearch_;
    DirectoryReading directoryReading_;
    MediaImport mediaImport_;
    DatabaseImport databaseImport_;
    CsvExchange csvExchange_;
    PrintEngine printEngine_;
    Preview preview_;
    Journal journal_;
    Booking booking_;
    SheetCatalogue sheets_;
    SheetDialog sheetDialog_;
    // A press on a field or corner in the preview, until its release.
    struct FieldDrag {
        Grip grip;
        Point from;
        std::string beforeX;
        std::string beforeY;
    };
    std::optional<FieldDrag> drag_;
    PlacementHistory placements_;
    EventRoutes routes_;
    ExitSavers exitSavers_;
    std::vector<DefaultFileLoad> defaultFileLoads_;
    EventHandler handler_;
};

}  // namespace orv
