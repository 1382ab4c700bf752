#pragma once

#include <string>
#include <vector>

#include "fakes/fake_font_dialog.h"
#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "platform/posix_file_system.h"
#include "platform/services.h"
#include "temporary_folder.h"

namespace orv::testing {

// The scripted services, in an empty current directory of their own.
struct ScriptedServices {
    Services services() { return Services{ui, ui, ui, ui, ui, clock, files, fonts, printing, sound}; }

    TemporaryFolder folder;
    FakeUi ui;
    FakeClock clock;
    PosixFileSystem files;
    FakeFontDialog fonts;
    // What the printers drew and the sounds played, in order.
    std::vector<std::string> deviceLog;
    FakePrinting printing{deviceLog};
    FakeSound sound{deviceLog};
};

}  // namespace orv::testing
