// The placeholders of a record field and of a fixed text, drawn in the
// preview: "#Summe", "#Add", "#Artikel", "#Sound", "#Bild", "#Strichcode(" and the
// designation markers on any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_program.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::fuzzing::ProgramHarness harness;
    orv::Program& program = harness.program;
    program.startUp();

    const std::string text(reinterpret_cast<const char*>(data), size);
    orv::FormModel& form = program.form;
    for (int slot : {1, 2, 20, 62}) {
        form.fields[slot].fieldText[orv::FieldText::PosX] = "10";
        form.fields[slot].fieldText[orv::FieldText::PosY] = std::to_string(10 + slot);
    }
    form.fields[2].fieldText[orv::FieldText::Designation] = "Ort";
    form.fields[20].fieldText[orv::FieldText::Param1] = text;
    program.records.setField(1, 1, text);
    program.records.setField(1, 2, "Kiel");
    program.ledger.articles[1][orv::ArticleField::ArticleNumber] = "1";
    program.ledger.articles[1][orv::ArticleField::UnitPrice] = "2.5";
    program.ledger.layout[orv::ArticleLayoutField::TotalX] = "500";
    program.preview().openPreview();
    program.preview().redrawPreview();
    return 0;
}
