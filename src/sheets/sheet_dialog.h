#pragma once

#include <functional>
#include <vector>

#include "platform/dialog_ui.h"
#include "platform/prompt_ui.h"
#include "sheets/sheet_catalogue.h"

// The list of label sheets behind the form dialog's "Vorlage...": a search
// box over the list; the chosen sheet's grid goes to whoever asked.

namespace orv {

class SheetDialog {
public:
    using Chosen = std::function<void(const SheetGrid&)>;

    SheetDialog(DialogUi& ui, PromptUi& prompts, SheetCatalogue& catalogue, Chosen chosen)
        : ui_(ui), prompts_(prompts), catalogue_(catalogue), chosen_(std::move(chosen)) {}

    // Opens the list with every sheet, or brings an open one to the top.
    // The first time it tells of catalogue files that were passed over.
    void open();
    // The search box changed: the list keeps the sheets whose line holds
    // its text, whatever the case.
    void search();
    // "Übernehmen" or a double click on a row: the list closes and hands
    // on the selected sheet.
    void choose();
    void close();

private:
    DialogUi& ui_;
    PromptUi& prompts_;
    SheetCatalogue& catalogue_;
    Chosen chosen_;
    std::vector<const Sheet*> shown_;
    bool toldPassedOver_ = false;
};

}  // namespace orv
