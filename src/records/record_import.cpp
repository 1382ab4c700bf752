/*
 * Asks whether imported rows replace or follow the records, shows the first record written and
 * reports the result. The count from askRecordsKept is what showFirstImported expects as kept.
 */
#include "records/record_import.h"

#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// The values are the places of the buttons in the label list below, so both must change together;
// any other answer counts as "Abbruch".
enum RecordsChoice { ReplaceRecords = 1, AppendRecords = 2 };

}  // namespace

std::optional<int> askRecordsKept(PromptUi& ui, const RecordStore& store) {
    const int how = ui.messageBox(MessageIcon::Question, tr(u8"Datensätze ersetzen oder anhängen?"), AppendRecords,
                                  tr(u8"Ersetzen|Anhängen|Abbruch"));
    if (how != ReplaceRecords && how != AppendRecords) return std::nullopt;
    // Records that hold nothing are no loss: an append starts in their place.
    return how == AppendRecords && store.holdsValues() ? store.recordCount : 0;
}

void showFirstImported(const RecordStore& store, DataDialog& dialog, int kept) {
    // Without a filter, position and record number agree: with 12 records kept, the import starts
    // at position 13.
    dialog.showPosition(store.filterInForce() ? 1 : kept + 1);
}

void tellImported(FileSession& session, const std::string& noun, const std::string& name, int imported,
                  const FitReport& report) {
    const std::string done =
        (imported == 1 ? tr(u8"1 Datensatz") : formatNumber(imported) + tr(u8" Datensätze")) + tr(u8" importiert.");
    // An empty text means that everything fitted, and a plain confirmation is enough.
    const std::string lines = whatDidNotFit(report);
    if (lines.empty()) {
        session.ui.messageBox(MessageIcon::Information, done, 1, tr(u8" Ok "));
        return;
    }
    session.tell(done + tr(u8"|Nicht alles aus der ") + noun + "|" + name + tr(u8"|passte in die Datensätze:") + lines +
                 tr(u8"|Alles andere ist geladen."));
}

}  // namespace orv
