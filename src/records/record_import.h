#pragma once

#include <optional>
#include <string>

#include "files/file_session.h"
#include "platform/prompt_ui.h"
#include "records/csv_rows.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// What the imports of the data dialog share: the question where the rows
// go, the record shown after them and the one message on what did not fit.

namespace orv {

// "Ersetzen" or "Anhängen": the records kept before the imported ones;
// nothing for "Abbruch".
[[nodiscard]] std::optional<int> askRecordsKept(PromptUi& ui, const RecordStore& store);

// Shows the first record an import wrote: the first visible one under a
// filter, else the one after the kept records.
void showFirstImported(const RecordStore& store, DataDialog& dialog, int kept);

// The import ends by saying how many records it wrote, and what did not fit;
// noun: what the message calls the source ("Datei", "Datenbank").
void tellImported(FileSession& session, const std::string& noun, const std::string& name, int imported,
                  const FitReport& report);

}  // namespace orv
