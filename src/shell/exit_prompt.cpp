#include "shell/exit_prompt.h"

#include <string>

#include "platform/window_numbers.h"

namespace orv {
namespace {

enum ExitAnswer : int { No = 1, All = 2, Data = 3, Form = 4, Articles = 5, Cancel = 6 };

bool save(const std::function<bool()>& saver) { return !saver || saver(); }

// Each saver runs even when an earlier one failed: save what can be saved.
bool saveEach(const ExitSavers& savers) {
    bool saved = save(savers.saveData);
    saved = save(savers.saveForm) && saved;
    return save(savers.saveArticles) && saved;
}

}  // namespace

bool saveAllFiles(ShellState& state, const ExitSavers& savers) {
    state.unattendedFileMode = true;
    const bool saved = saveEach(savers);
    state.unattendedFileMode = false;
    return saved;
}

void runExitPrompt(Ui& ui, ShellState& state, const ExitSavers& savers) {
    state.alertResult = ui.messageBox(MessageIcon::Exclamation,
                                      std::string(50, ' ') + "Wollen Sie noch Daten abspeichern?", 1,
                                      "Nein|Alle|Daten|Formular|Artikel|Abbruch");
    state.unattendedFileMode = true;
    bool saved = true;
    switch (state.alertResult) {
        case All: saved = saveEach(savers); break;
        case Data: saved = save(savers.saveData); break;
        case Form: saved = save(savers.saveForm); break;
        case Articles: saved = save(savers.saveArticles); break;
        default: break;
    }
    state.unattendedFileMode = false;
    if (state.alertResult < No || state.alertResult > Articles || !saved) return;
    for (int dialog : {FormDialogNumber, DataDialogNumber, ArticleDialogNumber}) {
        if (ui.dialogExists(dialog)) ui.closeDialog(dialog);
    }
    state.finished = true;
}

}  // namespace orv
