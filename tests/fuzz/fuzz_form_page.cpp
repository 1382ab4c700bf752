// A form file of any bytes, loaded and printed with its first record on the
// recording printer, then shown in the preview: whatever its numbers, the
// drawing ends soon and within the canvas's coordinates.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_program.h"
#include "fuzz/fuzz_target.h"
#include "print/preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::fuzzing::ProgramHarness harness;
    harness.files.files["default.frm"] = std::string(reinterpret_cast<const char*>(data), size);
    orv::Program& program = harness.program;
    program.startUp();
    program.records.setField(1, 1, "Meier");
    program.records.setField(1, 2, "Kiel");
    harness.printing.answer = orv::PrintRequest{orv::PrintChoice::Selection, 0, 0, 1};
    (void)program.printEngine().printForm();
    program.preview().openPreview();
    return 0;
}
