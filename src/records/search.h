#pragma once

#include <optional>

#include "platform/dialog_ui.h"
#include "platform/event_pump.h"
#include "platform/pointer_ui.h"
#include "platform/prompt_ui.h"
#include "records/data_dialog.h"
#include "records/record_store.h"
#include "records/search_state.h"

// "Suchen", "Filter" and "Sortieren" of the data dialog. Terms are typed
// into the dialog's own rows; the entry ends with any push button.

namespace orv {

class RecordSearch {
public:
    RecordSearch(DialogUi& ui, PromptUi& prompts, PointerUi& pointer, EventPump& events, RecordStore& store,
                 DataDialog& dialog, SearchState& state)
        : ui_(ui),
          prompts_(prompts),
          pointer_(pointer),
          events_(events),
          store_(store),
          dialog_(dialog),
          state_(state) {}

    void searchRecords();
    void filterRecords();
    void sortRecords();

    // The field a press on the data dialog chooses for sorting: the row of
    // the edit box or caption under the pointer; 0 outside the rows.
    static int sortFieldAt(std::optional<ControlRef> pressed);

private:
    [[nodiscard]] bool termEntry(Table<std::string, EditableFieldCount>& terms, const std::string& intro,
                                 const std::string& modeCaption);
    void finish();

    DialogUi& ui_;
    PromptUi& prompts_;
    PointerUi& pointer_;
    EventPump& events_;
    RecordStore& store_;
    DataDialog& dialog_;
    SearchState& state_;
};

}  // namespace orv
