// One fuzz target for the program's three file readers and the journal
// viewer: the first byte picks the reader, the rest is the file's content.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_program.h"
#include "fuzz/fuzz_target.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    orv::fuzzing::ProgramHarness harness;
    orv::Program& program = harness.program;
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
            harness.ui.queueEvent(
                {kind, orv::WindowRef::window(orv::JournalWindowNumber), 0, orv::ControlUse::None, {0, 0}, 7});
        }
        harness.ui.runUntilIdle();
    }
    // Whatever was read must save.
    harness.ui.fileChoices = {"out.dat"};
    harness.ui.pressButton(orv::DataDialogNumber, orv::DataControl::Save);
    harness.ui.runUntilIdle();
    return 0;
}
