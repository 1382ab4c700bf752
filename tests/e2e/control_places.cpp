// Writes where the dialogs' controls stand, for the end-to-end scripts that
// click them: a bash file of one associative array, control_rect, from the
// control's name in the program to "x y width height" in its dialog's pixels.
// It builds the dialogs from their own tables, so a moved control moves in
// the scripts too.
// Usage: control_places OUTPUT

#include <fstream>
#include <iostream>

#include "fakes/fake_ui.h"
#include "form/form_controls.h"
#include "form/form_dialog.h"
#include "ledger/article_controls.h"
#include "ledger/article_dialog.h"
#include "platform/posix_file_system.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "records/data_dialog.h"
#include "records/import_controls.h"
#include "records/media_import.h"

namespace orv {
namespace {

// One control to write out. The name becomes the key in the bash array; dialog and id find the
// control in the interface.
struct Place {
    const char* name;
    int dialog;
    int id;
};

// #id turns the argument into text exactly as it is written, so the key for a row is
// "DataControl::rowEdit(1)" while the id is the number that call gives. The scripts must use the
// same spelling, and renaming a control here changes its key. The prefix keeps the Load buttons of
// three dialogs apart.
#define ORV_PLACE(dialog, id) \
    Place { #id, dialog, id }

// Every button of the dialogs and the other controls the scripts use.
constexpr Place Places[] = {
    ORV_PLACE(DataDialogNumber, DataControl::Search),
    ORV_PLACE(DataDialogNumber, DataControl::Delete),
    ORV_PLACE(DataDialogNumber, DataControl::Filter),
    ORV_PLACE(DataDialogNumber, DataControl::RecordScrollBar),
    ORV_PLACE(DataDialogNumber, DataControl::Load),
    ORV_PLACE(DataDialogNumber, DataControl::Save),
    ORV_PLACE(DataDialogNumber, DataControl::Print),
    ORV_PLACE(DataDialogNumber, DataControl::FormDialog),
    ORV_PLACE(DataDialogNumber, DataControl::End),
    ORV_PLACE(DataDialogNumber, DataControl::NewRecord),
    ORV_PLACE(DataDialogNumber, DataControl::Book),
    ORV_PLACE(DataDialogNumber, DataControl::Sort),
    ORV_PLACE(DataDialogNumber, DataControl::Directory),
    ORV_PLACE(DataDialogNumber, DataControl::Preview),
    ORV_PLACE(DataDialogNumber, DataControl::Journal),
    ORV_PLACE(DataDialogNumber, DataControl::Import),
    ORV_PLACE(DataDialogNumber, DataControl::Csv),
    ORV_PLACE(DataDialogNumber, DataControl::rowEdit(1)),
    ORV_PLACE(DataDialogNumber, DataControl::rowEdit(2)),
    ORV_PLACE(DataDialogNumber, DataControl::rowEdit(3)),
    ORV_PLACE(FormDialogNumber, FormControl::Load),
    ORV_PLACE(FormDialogNumber, FormControl::Save),
    ORV_PLACE(FormDialogNumber, FormControl::Print),
    ORV_PLACE(FormDialogNumber, FormControl::Preview),
    ORV_PLACE(FormDialogNumber, FormControl::ArticleDialog),
    ORV_PLACE(FormDialogNumber, FormControl::DataDialog),
    ORV_PLACE(FormDialogNumber, FormControl::CalibrationCorner),
    ORV_PLACE(FormDialogNumber, FormControl::Font),
    ORV_PLACE(FormDialogNumber, FormControl::FormInfo),
    ORV_PLACE(FormDialogNumber, FormControl::Place),
    ORV_PLACE(FormDialogNumber, FormControl::FieldScrollBar),
    ORV_PLACE(FormDialogNumber, FormControl::Designation),
    ORV_PLACE(FormDialogNumber, FormControl::PosX),
    ORV_PLACE(FormDialogNumber, FormControl::PosY),
    ORV_PLACE(FormDialogNumber, FormControl::Param1),
    ORV_PLACE(FormDialogNumber, FormControl::SheetChoice),
    ORV_PLACE(FormDialogNumber, FormControl::settingEdit(FormSetting::LineSpacing)),
    ORV_PLACE(FormDialogNumber, FormControl::settingEdit(FormSetting::LabelWidth)),
    ORV_PLACE(ArticleDialogNumber, ArticleControl::Load),
    ORV_PLACE(ArticleDialogNumber, ArticleControl::Save),
    ORV_PLACE(ArticleDialogNumber, ArticleControl::Print),
    ORV_PLACE(ArticleDialogNumber, ArticleControl::FormDialog),
    ORV_PLACE(ArticleDialogNumber, ArticleControl::Journal),
    ORV_PLACE(ImportDialogNumber, ImportControl::Pictures),
    ORV_PLACE(ImportDialogNumber, ImportControl::Sounds),
    ORV_PLACE(ImportDialogNumber, ImportControl::FieldNumber),
    ORV_PLACE(ImportDialogNumber, ImportControl::Ok),
};

#undef ORV_PLACE

}  // namespace
}  // namespace orv

// Returns 2 if the output path is missing or there are further arguments, 1 if writing failed, and
// 0 otherwise.
int main(int argc, char** argv) {
    using namespace orv;
    if (argc != 2) {
        std::cerr << "usage: control_places OUTPUT\n";
        return 2;
    }
    // Keeps the definitions of the controls in memory, so no display is needed. The objects below
    // start out empty and are there because the dialogs refer to them.
    testing::FakeUi ui;
    RecordStore store;
    FormModel form;
    Ledger ledger;
    // Kept as a named object because the media import below needs it. The form and article dialogs
    // can be temporaries: their controls stay in ui after they are gone.
    DataDialog dataDialog(ui, ui, store, form);
    dataDialog.build();
    FormDialog(ui, form).build();
    ArticleDialog(ui, ledger).build();
    PosixFileSystem files;
    // The import dialog gets its controls when it is opened, so it is opened here instead of
    // built. All four dialogs must be in place before the loop asks for their controls.
    MediaImport(ui, ui, files, store, dataDialog).openImportDialog();

    // If the path cannot be opened, the stream is in a failed state, the output below has no
    // effect, and the program ends with 1.
    std::ofstream out(argv[1]);
    out << "# Written by control_places from the dialogs' control tables: x y width height.\n"
        << "declare -A control_rect=(\n";
    for (const Place& place : Places) {
        // The rectangle comes from the definition the dialog handed over, not from a copy of the
        // numbers. A control at 10, 20 that is 60 wide and 12 high would be written as "10 20 60
        // 12"; the quotes keep the four numbers together as one array value.
        const ControlDef& c = ui.control(place.dialog, place.id).def;
        out << "    [" << place.name << "]=\"" << c.x << ' ' << c.y << ' ' << c.width << ' ' << c.height << "\"\n";
    }
    out << ")\n";
    return out.good() ? 0 : 1;
}
