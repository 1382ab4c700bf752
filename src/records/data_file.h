#pragma once

#include <optional>
#include <string>

#include "files/file_session.h"
#include "form/form_model.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// The data file: a version line, a carried second line, three reserved
// lines, then the records one field per line, 20 lines per record ("Version
// 1.1") or 19 in the older layout.

namespace orv {

constexpr char DefaultDataFileName[] = "default.dat";

// What the data file keeps between a load and a save.
struct DataFileState {
    std::string dataFileName;
    FileOrigin origin;
    // Line 2 of the last file read, written back as it was.
    std::string dataHeaderLine2;
    // The records' lines as the last load or save of a data file left them;
    // none before the first.
    std::optional<std::string> savedRecords;
};

// True when the records differ from what the last load or save left (before
// any, when they hold a value): another load would lose them.
[[nodiscard]] bool recordsChanged(const DataFileState& file, const RecordStore& store);

// Replaces the records with those of the file the request names or the
// user chooses, shows the first visible one and offers to load the form
// file of the same name. Changed records are replaced by a file that loads
// only when the user says so; Cancelled when not. A file that ends inside a
// record keeps the
// whole records before it, one of more than 1000 records its first 1000;
// the user is told of both, and the load is LoadedInPart.
[[nodiscard]] LoadOutcome loadDataFile(FileSession& session, DataFileState& file, RecordStore& store,
                                       DataDialog& dialog, FormModel& form, const FileRequest& request);

// The form a data file brings along: the file of its name with "FRM" in
// place of its last three characters, whatever the case of its name.
[[nodiscard]] std::optional<std::string> linkedFormOf(const FileSystem& files, const std::string& dataName);

// Writes every record in use (FileSession::save).
SaveOutcome saveDataFile(FileSession& session, DataFileState& file, const RecordStore& store, const SaveTarget& target);

}  // namespace orv
