#pragma once

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/font_dialog.h"
#include "platform/printing.h"
#include "platform/sound.h"
#include "platform/ui.h"

// The services handed to the program at start: the real ones from the
// platform factory, scripted fakes in the tests.

namespace orv {

struct Services {
    Ui& ui;
    Clock& clock;
    FileSystem& files;
    FontDialog& fonts;
    Printing& printing;
    Sound& sound;
};

}  // namespace orv
