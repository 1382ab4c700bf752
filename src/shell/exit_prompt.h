#pragma once

#include <functional>

#include "files/file_session.h"
#include "ledger/ledger.h"
#include "platform/dialog_ui.h"
#include "platform/prompt_ui.h"
#include "shell/shell_state.h"

namespace orv {

// Saves each kind of file at exit, under the name the file holds.
struct ExitSavers {
    std::function<SaveOutcome()> saveData;
    std::function<SaveOutcome()> saveForm;
    std::function<SaveOutcome()> saveArticles;
};

// Saves the data, form and article files as the answer "Alle" does; false
// when a save failed (the user has been told) or was cancelled.
[[nodiscard]] bool saveAllFiles(const ExitSavers& savers);

// Behind the data dialog's "Ende": asks what to save, saves it under the
// names the files hold and ends the program, or returns to it on "Abbruch". An answer that leaves
// the article file as it is first offers to save bookings the journal holds
// and the file lacks. A save that fails keeps the program running so that
// nothing is lost; one the user cancels returns to the program at once.
void runExitPrompt(DialogUi& dialogs, PromptUi& prompts, ShellState& state, const ExitSavers& savers,
                   const Ledger& ledger);

}  // namespace orv
