#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "fakes/recording_canvas.h"
#include "platform/posix_file_system.h"
#include "print/print_engine.h"
#include "print/render_context.h"
#include "temporary_folder.h"

namespace orv::testing {

// The models and scripted services of the print engine, in an empty
// current directory. Printers and sounds write into one log, calls.
class PrintFixture : public ::testing::Test {
protected:
    PrintFixture() {
        listener.recordFieldWritten = [this](int field) { rewrittenFields.push_back(field); };
        listener.formTextWritten = [this](int slot) { rewrittenSlots.push_back(slot); };
    }

    std::string& text(int slot, int k) { return form.fields[slot].fieldText[k]; }
    // A slot drawn on every label at (x, y) tenths of a millimetre.
    void place(int slot, const std::string& x, const std::string& y) {
        text(slot, FieldText::PosX) = x;
        text(slot, FieldText::PosY) = y;
        text(slot, FieldText::PrintOnce) = "aus";
    }
    // count records, all visible, field f of record r holding the letter
    // of f and r: "A1", "B1", ... for fields 1 and 2.
    void fillRecords(int count) {
        records.recordCount = count;
        records.rebuildVisibleList();
        for (int r = 1; r <= count; ++r) {
            records.setField(r, 1, "A" + std::to_string(r));
            records.setField(r, 2, "B" + std::to_string(r));
        }
    }
    std::vector<std::string> drawnTexts() const { return callsOf(calls, "text"); }
    // The texts drawn on each sheet.
    std::vector<std::vector<std::string>> textsBySheet() const {
        std::vector<std::vector<std::string>> sheets;
        for (const auto& sheet : sheetsOf(calls)) sheets.push_back(callsOf(sheet, "text"));
        return sheets;
    }
    // A grid of labels across and down, width by height tenths of a millimetre.
    void labelSheet(const std::string& width, const std::string& height, const std::string& across,
                    const std::string& down) {
        form.settings[FormSetting::LabelWidth] = width;
        form.settings[FormSetting::LabelHeight] = height;
        form.settings[FormSetting::CountAcross] = across;
        form.settings[FormSetting::CountDown] = down;
    }

    TemporaryFolder folder;
    std::vector<std::string> calls;
    FakeUi ui;
    FakeClock clock;
    PosixFileSystem files;
    FakePrinting printing{calls};
    FakeSound sound{calls};
    PrintServices services{ui, ui, clock, files, printing, sound};
    FormModel form;
    RecordStore records;
    Ledger ledger;
    PrintListener listener;
    std::vector<int> rewrittenFields;
    std::vector<int> rewrittenSlots;
};

// Whole print jobs through the engine.
class PrintJobTest : public PrintFixture {
protected:
    PrintJobTest() : engine(services, form, records, ledger) { engine.setListener(listener); }

    PrintOutcome print(PrintRequest request) {
        printing.answer = request;
        return engine.printForm();
    }
    PrintOutcome printAll(int copies = 1) { return print({PrintChoice::All, 0, 0, copies}); }

    PrintEngine engine;
};

// Single fields drawn on a recording canvas at 1.2 pixels per tenth of a
// millimetre, origin 0, with record 1 at print position 1.
class FieldTest : public PrintFixture {
protected:
    FieldTest() {
        state.output = &canvas;
        state.scale = DeviceScale{1.2, 1.2, 3600, 0, 0};
        state.printPosition = 1;
    }

    RecordingCanvas canvas{printing.caps, calls};
    PrintState state;
    RenderContext context{services, form, records, ledger, state, listener};
};

}  // namespace orv::testing
