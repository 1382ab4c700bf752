#pragma once

#include "files/file_session.h"
#include "form/form_model.h"

// The form file: one value per line, a version line, four reserved lines,
// the 20 settings, then per field slot its texts and its font numbers.
// Older layouts hold fewer values per slot.

namespace orv {

constexpr char DefaultFormFileName[] = "default.frm";

// Reads the form file the request names or the user chooses. The form
// changes only when the whole file was read; slots beyond what an older
// layout holds keep their values. A changed form is replaced by a file that
// loads only when the user says so; Cancelled when not. Loaded, or why not:
// never LoadedInPart.
[[nodiscard]] LoadOutcome loadForm(FileSession& session, FormModel& form, const FileRequest& request);

// Writes the form in the newest layout (FileSession::save).
SaveOutcome saveForm(FileSession& session, FormModel& form, const SaveTarget& target);

// True when the settings or slots, as a store of the form dialog leaves
// them, differ from what the last load or save left (before any, from those
// of a new form): another load would lose them.
[[nodiscard]] bool formChanged(const FormModel& form);

}  // namespace orv
