#pragma once

#include "platform/clock.h"
#include "platform/dialog_ui.h"
#include "platform/event_pump.h"
#include "platform/file_system.h"
#include "platform/font_dialog.h"
#include "platform/pointer_ui.h"
#include "platform/printing.h"
#include "platform/prompt_ui.h"
#include "platform/sound.h"
#include "platform/window_ui.h"

// The services handed to the program at start: the real ones from the
// platform factory, scripted fakes in the tests.

namespace orv {

struct Services {
    DialogUi& dialogs;
    WindowUi& windows;
    PromptUi& prompts;
    PointerUi& pointer;
    EventPump& events;
    Clock& clock;
    FileSystem& files;
    FontDialog& fonts;
    Printing& printing;
    Sound& sound;
};

}  // namespace orv
