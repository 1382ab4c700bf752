#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/printing.h"
#include "platform/prompt_ui.h"
#include "platform/sound.h"
#include "platform/window_ui.h"

namespace orv {

// The services the print engine calls.
struct PrintServices {
    WindowUi& windows;
    PromptUi& prompts;
    Clock& clock;
    FileSystem& files;
    Printing& printing;
    Sound& sound;
};

// What the engine tells the shell while it draws. Every member may be empty.
struct PrintListener {
    // A "#Add" counter was written into field f of a record: the data
    // dialog shows field f of the current record again.
    std::function<void(int field)> recordFieldWritten;
    // A "#Add" counter was written into param1 of a slot: the form dialog
    // shows param1 of its current slot again.
    std::function<void(int slot)> formTextWritten;
};

}  // namespace orv
