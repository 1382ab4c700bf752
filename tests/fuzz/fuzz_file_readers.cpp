// One fuzz target for the program's three file readers and the journal
// viewer: the first byte picks the reader, the rest is the file's content.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fakes/fake_font_dialog.h"
#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fuzz/fuzz_services.h"
#include "fuzz/fuzz_target.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "shell/program.h"

namespace {

struct Harness {
    orv::fuzzing::AnsweringUi ui;
    orv::testing::FakeClock clock;
    orv::fuzzing::MemoryFileSystem files;
    orv::testing::FakeFontDialog fonts;
    std::vector<std::string> deviceLog;
    orv::testing::FakePrinting printing{deviceLog};
    orv::testing::FakeSound sound{deviceLog};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Harness harness;
    orv::Program program(orv::Services{harness.ui, harness.clock, harness.files, harness.fonts, harness.printing,
                                       harness.sound});
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* names[] = {"default.frm", "default.dat", "default.art"};
    const int reader = data[0] % 4;
    if (reader < 3) {
        harness.files.files[names[reader]] = content;
        program.startUp();  // loads whatever default file is there
    } else {
        harness.files.files["jou"] = content;  // the journal of an unnamed article file
        program.startUp();
        program.ledger.journalKeyFields = "1,2";
        harness.ui.pressButton(orv::DataDialogNumber, orv::DataControl::Journal);
        for (orv::EventKind kind : {orv::EventKind::PageDown, orv::EventKind::VerticalThumb, orv::EventKind::LineUp}) {
            harness.ui.queueEvent({kind, orv::VerticalScrollMessage, orv::WindowRef::window(orv::JournalWindowNumber),
                                   0, orv::ControlUse::None, 0, 0, 7});
        }
        harness.ui.runUntilIdle();
    }
    // Whatever was read must save and read back.
    program.shell.unattendedFileMode = true;
    harness.ui.pressButton(orv::DataDialogNumber, orv::DataControl::Save);
    harness.ui.runUntilIdle();
    return 0;
}
