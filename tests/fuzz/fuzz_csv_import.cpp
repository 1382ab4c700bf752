// The import of a CSV file of any bytes into the record store, through the
// data dialog's "CSV" button: the first byte answers the questions (replace
// or append, the first line as designations or not), the rest is the file.
// Two records are there before.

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
    harness.files.files["in.csv"] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    orv::Program& program = harness.program;
    program.startUp();
    program.records.recordCount = 2;
    program.records.setField(1, 1, "Meier");
    program.records.setField(2, 1, "Schulze");
    program.records.rebuildVisibleList();
    constexpr int Import = 1;
    const int replaceOrAppend = 1 + (data[0] & 1);
    const int designations = 1 + ((data[0] >> 1) & 1);
    harness.ui.answers = {Import, replaceOrAppend, designations};
    harness.ui.fileChoices = {"in.csv", "out.dat"};
    harness.ui.pressButton(orv::DataDialogNumber, orv::DataControl::Csv);
    harness.ui.runUntilIdle();
    // What was imported must save.
    harness.ui.pressButton(orv::DataDialogNumber, orv::DataControl::Save);
    harness.ui.runUntilIdle();
    return 0;
}
