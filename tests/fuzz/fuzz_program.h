#pragma once

#include <string>
#include <vector>

#include "fakes/fake_font_dialog.h"
#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fuzz/fuzz_services.h"
#include "shell/program.h"

// The whole program on the fuzz services: files in memory, questions
// answered, printers and the preview recording what they are asked to draw.

namespace orv::fuzzing {

struct ProgramHarness {
    AnsweringUi ui;
    testing::FakeClock clock;
    MemoryFileSystem files;
    testing::FakeFontDialog fonts;
    std::vector<std::string> deviceLog;
    testing::FakePrinting printing{deviceLog};
    testing::FakeSound sound{deviceLog};
    Program program{Services{ui, ui, ui, ui, ui, clock, files, fonts, printing, sound}};
};

}  // namespace orv::fuzzing
