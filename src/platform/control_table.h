#pragma once

#include <span>

#include "platform/dialog_ui.h"
#include "text/translate.h"

// A dialog's controls as data: each subsystem keeps the table of the dialog
// it owns and builds it through the services.

namespace orv {

// Identifiers from this one on are the dialogs' buttons and scroll bars;
// below it lie captions (from 100) and edits (from 200).
constexpr int FirstButtonId = 301;

struct ControlRow {
    ControlKind kind;
    int id;
    const char8_t* text;  // the German caption, translated when shown
    int x, y, width, height;
    bool tabStop = false;
    const char* context = nullptr;  // tells a caption apart that another language says in two ways (trIn)
};

inline void addControls(DialogUi& ui, int dialog, std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        ui.addControl(dialog, ControlDef{row.kind, row.id, row.context ? trIn(row.context, row.text) : tr(row.text),
                                         row.x, row.y, row.width, row.height, row.tabStop});
    }
}

}  // namespace orv
