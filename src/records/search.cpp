/*
 * Runs the search, filter and sort of the data dialog, each waiting for the user before it works
 * on the store. Search and filter share termEntry, which borrows the dialog's rows for the terms,
 * so the record has to be shown again afterwards. searchRunning is set for the whole operation,
 * and each path that sets it clears it only after the dialog is refreshed.
 */
#include "records/search.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "text/text_primitives.h"
#include "text/translate.h"

namespace orv {
namespace {

// Answers are button places counted from 1, so these constants depend on the order of the labels.
constexpr int OkAnswer = 1;
constexpr int YesAnswer = 1;

}  // namespace

// Returns false on "Abbruch" with terms and state untouched. On true, searchRunning is still set
// and the caller has to clear it.
bool RecordSearch::termEntry(Table<std::string, EditableFieldCount>& terms, const std::string& intro,
                             const std::string& modeCaption) {
    if (prompts_.messageBox(MessageIcon::Exclamation, intro, 1, tr(u8" Ok |Abbruch")) != OkAnswer) return false;
    state_.searchRunning = true;
    for (int f = 1; f <= EditableFieldCount; ++f) {
        ui_.setControlText(DataDialogNumber, DataControl::rowEdit(f), terms[f]);
    }
    ui_.setControlText(DataDialogNumber, DataControl::RecordNumber, modeCaption);
    // Cleared just before the wait, so that an end left over from an earlier entry does not stop
    // this one at once. The event handler sets it while processOneEvent runs.
    state_.entryEnded = false;
    while (!state_.entryEnded) events_.processOneEvent(true);
    for (int f = 1; f <= EditableFieldCount; ++f) {
        terms[f] = ui_.controlText(DataDialogNumber, DataControl::rowEdit(f));
    }
    return true;
}

// Puts the record back into the rows that held the terms.
void RecordSearch::finish() {
    dialog_.syncScrollBar();
    dialog_.showRecord();
    state_.searchRunning = false;
}

void RecordSearch::searchRecords() {
    if (!termEntry(store_.searchTerms,
                   tr(u8"Geben Sie einen oder mehrere Suchbegriffe|in den Eingabefeldern ein|und suchen Sie mit dem "
                      u8"Button Suchen."),
                   tr(u8"Suchfunktion"))) {
        return;
    }
    // Here the flags are indexed by position in the visible list, not by record number as in
    // rebuildVisibleList. The search therefore stays within the filtered records.
    store_.matchFlags.fill(1);
    for (int f = 1; f <= EditableFieldCount; ++f) {
        if (store_.searchTerms[f].empty()) continue;
        for (int p = 1; p <= store_.visibleCount; ++p) {
            if (!RecordStore::fieldMatches(store_.field(store_.visibleList[p], f), store_.searchTerms[f])) {
                store_.matchFlags[p] = 0;
            }
        }
    }
    int p = 1;
    // Starts as yes so that positions before the first match are passed without a question.
    int answer = YesAnswer;
    for (; p <= store_.visibleCount; ++p) {
        if (store_.matchFlags[p] == 1) {
            dialog_.showPosition(p);
            answer = prompts_.messageBox(MessageIcon::Question, tr(u8"Weitersuchen?"), 2, tr(u8" Ja |Nein"));
        }
        if (answer != YesAnswer) break;
    }
    // Reached only when the loop ran out: a "Nein", even at the last visible position, breaks
    // before p is increased and brings no message.
    if (p > store_.visibleCount) {
        prompts_.messageBox(MessageIcon::Exclamation, tr(u8"Keine weiteren Daten gefunden!"), 1, tr(u8" Ok "));
    }
    finish();
}

void RecordSearch::filterRecords() {
    if (!termEntry(store_.filterTerms,
                   tr(u8"Geben Sie einen oder mehrere Filterbegriffe|in den Eingabefeldern ein und|beenden Sie mit dem "
                      u8"Button Filter."),
                   tr(u8"Filterfunktion"))) {
        return;
    }
    // The terms just read are in store_.filterTerms, where the rebuild finds them; leaving all of
    // them empty lifts the filter.
    dialog_.rebuildAndShow();
    state_.searchRunning = false;
}

int RecordSearch::sortFieldAt(std::optional<ControlRef> pressed) {
    if (!pressed || pressed->dialog != DataDialogNumber) return 0;
    for (int row = 1; row <= EditableFieldCount; ++row) {
        if (pressed->id == DataControl::rowEdit(row) || pressed->id == DataControl::rowCaption(row)) return row;
    }
    return 0;
}

void RecordSearch::sortRecords() {
    if (prompts_.messageBox(MessageIcon::Exclamation,
                            tr(u8"Bitte wählen Sie mit der Maus das Feld an|nach welchem Sie sortieren wollen."), 1,
                            tr(u8" Ok |Abbruch")) != OkAnswer) {
        dialog_.rebuildAndShow();
        return;
    }
    state_.searchRunning = true;
    int n = 0;
    // The cross-hair shows that a press is asked for.
    pointer_.setCursorShape(CursorShape::Cross);
    while (n == 0) n = sortFieldAt(ui_.controlAt(pointer_.waitForMousePress()));
    pointer_.setCursorShape(CursorShape::Arrow);

    // All records are sorted, hidden ones too, as the visible list is built anew afterwards.
    const int count = store_.recordCount;
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    // The arguments are swapped to get ascending order from a "greater" test. With "C", "A", "B"
    // in records 1 to 3, order becomes 2, 3, 1.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return textGreater(store_.field(b, n), store_.field(a, n)); });
    // matchFlags serves as the permutation here: entry r names the record that moves to place r.
    for (int r = 1; r <= count; ++r) store_.matchFlags[r] = order[static_cast<std::size_t>(r - 1)];
    // Every record moves whole, its directory listing included.
    for (int f = 1; f <= RecordFieldCount; ++f) {
        // A whole column is copied out before any of it is written back; moving values directly
        // would overwrite some still to be read.
        for (int r = 1; r <= count; ++r) store_.sortKeys[r] = store_.field(store_.matchFlags[r], f);
        for (int r = 1; r <= count; ++r) store_.setField(r, f, store_.sortKeys[r]);
    }
    dialog_.rebuildAndShow();
    state_.searchRunning = false;
}

}  // namespace orv
