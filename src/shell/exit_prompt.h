#pragma once

#include <functional>

#include "platform/ui.h"
#include "shell/shell_state.h"

namespace orv {

// Saves what each file kind's saver writes at exit; false when the save
// failed and the user has been told.
struct ExitSavers {
    std::function<bool()> saveData;
    std::function<bool()> saveForm;
    std::function<bool()> saveArticles;
};

// Saves the data, form and article files unattended, as the answer "Alle"
// does; false when a save failed and the user has been told.
[[nodiscard]] bool saveAllFiles(ShellState& state, const ExitSavers& savers);

// Behind the data dialog's "Ende": asks what to save, saves it unattended
// and ends the program, or returns to it on "Abbruch". A save that fails
// keeps the program running so that nothing is lost.
void runExitPrompt(Ui& ui, ShellState& state, const ExitSavers& savers);

}  // namespace orv
