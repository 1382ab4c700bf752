#include "records/media_import.h"

#include <vector>

#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "records/directory_search.h"
#include "records/import_controls.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr ControlRow ImportDialogRows[] = {
    {ControlKind::RadioButton, ImportControl::Pictures, trKey(u8"BMP - Bilderpfade"), 20, 40, 250, 20},
    {ControlKind::RadioButton, ImportControl::Sounds, trKey(u8"WAV - Soundpfade"), 20, 70, 250, 20},
    {ControlKind::LabelLeft, ImportControl::FieldNumberCaption, trKey(u8"Import in Datensatznummer:"), 20, 130, 200,
     20},
    {ControlKind::Edit, ImportControl::FieldNumber, u8"", 210, 130, 40, 20, true},
    {ControlKind::DefaultPushButton, ImportControl::Ok, trKey(u8"Ok"), 115, 180, 70, 20, true},
};

struct ImportKind {
    const char* pattern;
    const char* prefix;
};

constexpr ImportKind Pictures{"*.BMP", "#Bild "};
constexpr ImportKind Sounds{"*.WAV", "#Sound "};

// The folder of a chosen file; a text without a point is a folder already.
std::string folderOf(const std::string& chosen) {
    if (chosen.find('.') == std::string::npos) return chosen;
    const std::size_t separator = chosen.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : chosen.substr(0, separator);
}

}  // namespace

void MediaImport::openImportDialog() {
    if (ui_.dialogExists(ImportDialogNumber)) ui_.closeDialog(ImportDialogNumber);
    ui_.createDialog(ImportDialogNumber, DialogDef{70, 5, 300, 255, tr(u8"Datenimport"), "", 0, false});
    addControls(ui_, ImportDialogNumber, ImportDialogRows);
    ui_.showDialog(ImportDialogNumber);
    ui_.setDialogBackground(ImportDialogNumber, DialogGrey);
}

void MediaImport::importMediaPaths() {
    // The field is the whole number typed, checked as such: 0.5 is field 0.
    const int field = truncateToInt(parseNumber(ui_.controlText(ImportDialogNumber, ImportControl::FieldNumber)));
    const ImportKind* kind = ui_.isChecked(ImportDialogNumber, ImportControl::Pictures) ? &Pictures
                             : ui_.isChecked(ImportDialogNumber, ImportControl::Sounds) ? &Sounds
                                                                                        : nullptr;
    ui_.closeDialog(ImportDialogNumber);
    if (!kind || field < 1 || field > EditableFieldCount) return;
    const std::string folder = folderOf(prompts_.chooseFile(FileDialogMode::Open, kind->pattern, ""));
    if (folder.empty()) return;
    // The folder is searched where it is: the current folder stays, so the
    // files named relative to it are the same after the import.
    std::vector<std::string> found;
    int skipped = 0;
    for (const FoundEntry& entry : findEntries(files_, folder, kind->pattern)) {
        if (entry.isDirectory) continue;
        // A line break, in the folder's name or the file's, would split the
        // reference over two lines of the data file; a foreign name could not
        // be found again.
        std::string reference = kind->prefix + folder + "/" + entry.name;
        if (entry.foreignName || reference.find_first_of("\r\n") != std::string::npos) {
            ++skipped;
        } else {
            found.push_back(std::move(reference));
        }
    }
    // A single record counts as an empty store, unless the user typed
    // something into the field the references go to.
    if (!found.empty() && store_.recordCount == 1 && store_.field(1, field).empty()) {
        store_.recordCount = 0;
        store_.visibleCount = 0;
    }
    for (const std::string& reference : found) {
        if (store_.recordCount >= RecordCapacity) break;
        store_.setField(store_.recordCount + 1, field, reference);
        store_.recordCount += 1;
        store_.appendVisible(store_.recordCount);
        dialog_.syncScrollBar();
        dialog_.showRecord();
    }
    if (skipped > 0) {
        prompts_.messageBox(
            MessageIcon::Exclamation,
            tr(u8"Nicht importiert: ") +
                (skipped == 1 ? std::string(tr(u8"1 Dateiname")) : formatNumber(skipped) + tr(u8" Dateinamen")) +
                tr(u8" mit Zeilenumbruch oder mit Zeichen,|die das Programm nicht darstellen kann."),
            1, tr(u8" Ok "));
    }
}

}  // namespace orv
