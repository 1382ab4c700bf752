/*
 * Asks at the end what to save, saves it and, if nothing stood in the way, closes the dialogs and
 * sets state.finished. Unsaved bookings are settled before the chosen files are saved, and the
 * SaveOutcome of each step decides whether the program may end.
 */
#include "shell/exit_prompt.h"

#include <string>

#include "ledger/unsaved_bookings.h"
#include "platform/window_numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// The values are the places of the answers in the message box's list, counted from 1, so both must
// change together.
enum ExitAnswer : int { No = 1, All = 2, Data = 3, Form = 4, Articles = 5, Cancel = 6 };

// An empty saver counts as done.
SaveOutcome save(const std::function<SaveOutcome()>& saver) { return saver ? saver() : SaveOutcome::Done; }

// Each saver runs even when an earlier one failed, to save what can be
// saved; a cancelled one ends the saving.
SaveOutcome saveEach(const ExitSavers& savers) {
    SaveOutcome outcome = SaveOutcome::Done;
    for (const auto* saver : {&savers.saveData, &savers.saveForm, &savers.saveArticles}) {
        const SaveOutcome one = save(*saver);
        if (one == SaveOutcome::Cancelled) return one;
        if (one == SaveOutcome::Failed) outcome = one;
    }
    return outcome;
}

}  // namespace

bool saveAllFiles(const ExitSavers& savers) { return saveEach(savers) == SaveOutcome::Done; }

void runExitPrompt(DialogUi& dialogs, PromptUi& prompts, ShellState& state, const ExitSavers& savers,
                   const Ledger& ledger) {
    const int answer =
        prompts.messageBox(MessageIcon::Exclamation, std::string(50, ' ') + tr(u8"Wollen Sie noch Daten abspeichern?"),
                           1, tr(u8"Nein|Alle|Daten|Formular|Artikel|Abbruch"));
    const bool leavesArticleFile = answer == No || answer == Data || answer == Form;
    if (leavesArticleFile && settleUnsavedBookings(prompts, ledger, savers.saveArticles) != SaveOutcome::Done) return;
    SaveOutcome outcome = SaveOutcome::Done;
    switch (answer) {
        case All: outcome = saveEach(savers); break;
        case Data: outcome = save(savers.saveData); break;
        case Form: outcome = save(savers.saveForm); break;
        case Articles: outcome = save(savers.saveArticles); break;
        default: break;
    }
    // Cancel (6) and any number outside 1 to 5 return here with the dialogs still open, as does a
    // failed or cancelled save. No (1) passes, since its outcome is Done from the start.
    if (answer < No || answer > Articles || outcome != SaveOutcome::Done) return;
    for (int dialog : {FormDialogNumber, DataDialogNumber, ArticleDialogNumber}) {
        if (dialogs.dialogExists(dialog)) dialogs.closeDialog(dialog);
    }
    state.finished = true;
}

}  // namespace orv
