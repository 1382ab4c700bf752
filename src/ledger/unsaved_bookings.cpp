/*
 * Asks whether bookings missing from the article file should be saved, and turns the answer into
 * an outcome: Done lets the caller go on, whether the file was saved or the user declined.
 */
#include "ledger/unsaved_bookings.h"

#include "text/translate.h"

namespace orv {
namespace {

// The values follow the order of the buttons in the question, so both must change together.
enum BookingsAnswer : int { Save = 1, Leave = 2, Cancel = 3 };

}  // namespace

SaveOutcome settleUnsavedBookings(PromptUi& ui, const Ledger& ledger,
                                  const std::function<SaveOutcome()>& saveArticles) {
    if (!ledger.unsavedBookings) return SaveOutcome::Done;
    const int answer =
        ui.messageBox(MessageIcon::Question,
                      tr(u8"Die Buchungen seit dem letzten Speichern stehen schon im Journal,|Lagerbestand und Konten "
                         u8"aber noch nicht in der Artikeldatei.|Artikeldatei jetzt speichern?"),
                      Save, tr(u8"Ja|Nein|Abbruch"));
    switch (answer) {
        case Save: return saveArticles();
        case Leave: return SaveOutcome::Done;
        // Any answer other than the first two counts as cancelling.
        default: return SaveOutcome::Cancelled;
    }
}

}  // namespace orv
