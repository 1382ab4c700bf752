// Speed of the program's own work on the scripted services: loading and
// saving, filter and sort, start-up, a preview redraw of a full form and
// of a label with barcodes, the short names of a folder.
// Run: build/benchmarks/core_benchmarks

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "form/form_controls.h"
#include "ledger/article_controls.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "records/short_name.h"
#include "scripted_services.h"
#include "shell/program.h"

namespace orv::testing {
namespace {

// A 2 x 2 Windows bitmap of 24 bits.
std::string smallBitmap() {
    // The lengths are passed explicitly because a string built from a bare literal would end at
    // its first zero byte. The pieces add up to 2 + 12 + 16 + 24 = 54 bytes of headers.
    std::string bmp = std::string("BM") + std::string("\x46\0\0\0\0\0\0\0\x36\0\0\0", 12);
    bmp += std::string("\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0", 16) + std::string(24, '\0');
    // A row of two 24-bit pixels takes 6 bytes and is padded to a multiple of 4, so 8; two rows
    // make the 16 bytes.
    bmp += std::string(16, '\x7f');
    return bmp;
}

// The base is constructed before the member, so services() is ready when the program takes it.
// Every benchmark builds its own Bench and shares no program state with the others.
struct Bench : ScriptedServices {
    Program program{services()};

    Bench() { program.startUp(); }

    // Fills fields 1 to 5 of records 1 to count; the numbering starts at 1, not 0. The dialog is
    // rebuilt once at the end, not per record.
    void fill(int count) {
        program.records.recordCount = count;
        for (int r = 1; r <= count; ++r) {
            // 7919 shares no factor with 1000, so 1000 records get 1000 different names in
            // scrambled order: records 1, 2 and 3 become Firma 919, 838 and 757. That gives the
            // sort something to do.
            program.records.setField(r, 1, "Firma " + std::to_string((r * 7919) % 1000));
            program.records.setField(r, 2, "Herrn Max Mustermann " + std::to_string(r));
            // The literal is split after \xDF because a hex escape takes in every hex digit that
            // follows, and the "e" would become part of it.
            program.records.setField(r, 3,
                                     "Musterstra\xDF"
                                     "e " +
                                         std::to_string(r));
            program.records.setField(r, 4, std::to_string(10000 + r));
            // Every third record gets the second town, 333 of 1000; BM_Filter1000 filters for that
            // value.
            program.records.setField(r, 5, r % 3 ? "Hamburg" : "M\xFCnchen");
        }
        program.dataDialog().rebuildAndShow();
    }

    // Runs the program until idle after the press, so the work the button starts falls inside the
    // caller's timing.
    void press(int dialog, int id) {
        ui.pressButton(dialog, id);
        ui.runUntilIdle();
    }
};

void BM_SaveDataFile1000(benchmark::State& state) {
    Bench bench;
    bench.fill(1000);
    bench.program.dataFile.dataFileName = "bench.dat";
    for (auto _ : state) {
        // The answer is supplied before the press, since the file dialog is asked for while
        // press() is still running.
        bench.ui.answerFileDialog("bench.dat");
        bench.press(DataDialogNumber, DataControl::Save);
    }
}
BENCHMARK(BM_SaveDataFile1000)->Unit(benchmark::kMillisecond);

void BM_LoadDataFile1000(benchmark::State& state) {
    Bench bench;
    bench.fill(1000);
    // One untimed save creates the file that the timed loop then loads again and again.
    bench.ui.answerFileDialog("bench.dat");
    bench.press(DataDialogNumber, DataControl::Save);
    for (auto _ : state) {
        bench.ui.answerFileDialog("bench.dat");
        bench.press(DataDialogNumber, DataControl::Load);
    }
}
BENCHMARK(BM_LoadDataFile1000)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadArticleFile(benchmark::State& state) {
    Bench bench;
    // The article dialog is reached through the form dialog, so both are opened, in this order,
    // before the loop presses buttons in it.
    bench.press(DataDialogNumber, DataControl::FormDialog);
    bench.press(FormDialogNumber, FormControl::ArticleDialog);
    // Rows count from 1 up to and including ArticleCapacity, so the file is measured with every
    // article row filled.
    for (int row = 1; row <= ArticleCapacity; ++row) {
        bench.program.ledger.articles[row][ArticleField::ArticleNumber] = std::to_string(row);
        bench.program.ledger.articles[row][ArticleField::ArticleName] = "Artikel " + std::to_string(row);
    }
    // One iteration is a save followed by a load of the same file; the reported time is that of
    // the pair.
    for (auto _ : state) {
        bench.ui.answerFileDialog("bench.art");
        bench.press(ArticleDialogNumber, ArticleControl::Save);
        bench.ui.answerFileDialog("bench.art");
        bench.press(ArticleDialogNumber, ArticleControl::Load);
    }
}
BENCHMARK(BM_SaveAndLoadArticleFile)->Unit(benchmark::kMillisecond);

void BM_Filter1000(benchmark::State& state) {
    Bench bench;
    bench.fill(1000);
    // Term 5 goes with field 5, the town, which fill() sets to this value in every third record.
    bench.program.records.filterTerms[5] = "M\xFCnchen";
    for (auto _ : state) bench.program.dataDialog().rebuildAndShow();
}
BENCHMARK(BM_Filter1000)->Unit(benchmark::kMicrosecond);

void BM_Sort1000(benchmark::State& state) {
    Bench bench;
    bench.fill(1000);
    for (auto _ : state) {
        // The message box answer and both presses, the sort button and then the first row's edit
        // for field 1 or whichever column it stands for, come before the single runUntilIdle().
        // That is why press() is not used here: it would run the program between the two presses.
        bench.ui.answerMessageBox(1);
        bench.ui.pressButton(DataDialogNumber, DataControl::Sort);
        bench.ui.pressOn(DataDialogNumber, DataControl::rowEdit(1));
        bench.ui.runUntilIdle();
    }
}
BENCHMARK(BM_Sort1000)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        // Constructed inside the loop, so an iteration covers the scripted services, the program,
        // its startUp() and the destruction of them all.
        Bench bench;
        benchmark::DoNotOptimize(bench.program.records.recordCount);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_PreviewRedrawAllSlots(benchmark::State& state) {
    Bench bench;
    bench.fill(3);
    FormModel& form = bench.program.form;
    form.settings[FormSetting::LabelWidth] = "1000";
    form.settings[FormSetting::LabelHeight] = "1000";
    // Gives each slot its own place, 10 units further right and down than the one before: slot 3
    // gets 30 and 35, with 130 for both Param2 and Param3.
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        FieldDef& field = form.fields[slot];
        field.fieldText[FieldText::PosX] = std::to_string(10 * slot);
        field.fieldText[FieldText::PosY] = std::to_string(10 * slot + 5);
        field.fieldText[FieldText::PrintOnce] = "aus";
        field.fieldText[FieldText::Param2] = std::to_string(10 * slot + 100);
        field.fieldText[FieldText::Param3] = std::to_string(10 * slot + 100);
    }
    for (int slot = 20; slot <= 39; ++slot) form.fields[slot].fieldText[FieldText::Param1] = "Fester Text #Datum";
    // Both files are written before the preview opens, so the slots that name them find them from
    // the first drawing on.
    writeFile("bild.bmp", smallBitmap());
    writeFile("text.txt", "Erste Zeile\r\nZweite Zeile\r\nDritte Zeile\r\n");
    for (int slot = 55; slot <= 59; ++slot) form.fields[slot].fieldText[FieldText::Param1] = "bild.bmp";
    for (int slot = 60; slot <= 61; ++slot) form.fields[slot].fieldText[FieldText::Param1] = "text.txt";
    bench.program.records.setField(1, 20, "A.TXT\rB.TXT\rC.TXT\r");
    // Opening the preview stays outside the loop; only the redraws are timed.
    bench.program.preview().openPreview();
    for (auto _ : state) bench.program.preview().redrawPreview();
}
BENCHMARK(BM_PreviewRedrawAllSlots)->Unit(benchmark::kMicrosecond);

// One label of the label benchmark with a Code 128 and a QR code (argument
// 1), or with the same two values as texts (0): encoding and drawing.
void BM_PreviewRedrawBarcodes(benchmark::State& state) {
    Bench bench;
    bench.fill(1);
    bench.program.records.setField(1, 6, "K-0001");
    bench.program.records.setField(1, 7, "https://example.de/kunde/0001");
    FormModel& form = bench.program.form;
    const bool barcodes = state.range(0) == 1;
    for (int slot = 1; slot <= 7; ++slot) {
        form.fields[slot].fieldText[FieldText::PosX] = slot == 7 ? "500" : "60";
        form.fields[slot].fieldText[FieldText::PosY] = std::to_string(50 * slot);
        form.fields[slot].fieldText[FieldText::PrintOnce] = "aus";
    }
    // Slots 6 and 7 show the values set in fields 6 and 7 in both runs; only the marker differs.
    // CODE128 needs a height, here 50, while QR may leave it out and then takes its width, 150.
    form.fields[6].fieldText[FieldText::Param1] = barcodes ? "#Strichcode(CODE128,450,50)" : "";
    form.fields[7].fieldText[FieldText::Param1] = barcodes ? "#Strichcode(QR,150)" : "";
    bench.program.preview().openPreview();
    for (auto _ : state) bench.program.preview().redrawPreview();
}
// Registers two runs, texts first and barcodes second; their difference is the cost of the
// symbols.
BENCHMARK(BM_PreviewRedrawBarcodes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "Direktory" on a folder of 20000 long names that all begin alike: every
// one shortens to the same six characters and takes the next tail.
void BM_ShortNamesOfNamesAlike(benchmark::State& state) {
    // With up to five digits, the dot and the extension, a name has at most 200 + 5 + 1 + 40 = 246
    // characters.
    const std::string base(200, 'a');
    const std::string extension(40, 'a');
    for (auto _ : state) {
        // A new object for each iteration, so that the names taken in one do not lengthen the
        // search in the next.
        ShortNames folder;
        for (int n = 0; n < 20000; ++n) benchmark::DoNotOptimize(folder.of(base + std::to_string(n) + "." + extension));
    }
}
BENCHMARK(BM_ShortNamesOfNamesAlike)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv::testing

// Stands outside the namespaces because it defines main(), which must be global.
BENCHMARK_MAIN();
