#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "form/field_type.h"
#include "form/form_controls.h"
#include "ledger/article_controls.h"
#include "program_fixture.h"
#include "records/data_controls.h"
#include "shell/run_inputs.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

// An output is never a file the program reads, whether a command line names
// it or the user chooses it in a dialog (the print dialog's file, the PDF
// file of a printout without a printer), nor does a save replace one.

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

enum Answer { Ja = 1, Nein = 2 };

class DialogOutputTest : public LaterStartTest {
protected:
    // The example files of a user: records, their form, articles and the
    // journal beside them, and a picture the form shows.
    void startWithFiles() {
        writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 3, 20)));
        writeFile("default.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
        writeFile("default.art", crlfLines(articleFileLines("Version 1.1")));
        writeFile("default.jou", " Meier\r\n01.01.26 1 Etiketten je 1 an Kasse\r\n");
        writeFile("bild.bmp", "BM");
        ui.answerMessageBox(Ja);  // default.frm with default.dat
        startUp();
        program->form.fields[FieldSlot::FirstPicture].fieldText[FieldText::Param1] = "bild.bmp";
    }

    // "Laden" of andere.dat, whose form andere.frm is offered and declined.
    void loadAnotherDataFileWithoutItsForm() {
        writeFile("andere.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
        writeFile("andere.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
        ui.answerFileDialog(inFolder("andere.dat"));
        ui.answerMessageBox(Nein);  // not the form that comes with it
        press(DataDialogNumber, DataControl::Load);
    }

    void press(int dialog, int button) {
        ui.pressButton(dialog, button);
        ui.runUntilIdle();
    }

    // What the print dialog or the PDF file dialog was refused, in order.
    std::vector<std::string> refusals() const {
        std::vector<std::string> refused;
        for (const std::string& entry : deviceLog) {
            if (entry.starts_with("refused ")) refused.push_back(entry.substr(8));
        }
        return refused;
    }
    bool anyDocumentStarted() const {
        return std::any_of(deviceLog.begin(), deviceLog.end(),
                           [](const std::string& entry) { return entry.starts_with("startDocument"); });
    }
    static std::string refusal(const std::string& output, const std::string& input) {
        return "Die Ausgabe " + output + " ist zugleich die Eingabe " + input +
               u8"; sie wird nicht überschrieben."_cp1252;
    }
};

// The user: a data file named as the print dialog proposes its PDF,
// loaded through "Laden", then "Drucken" into the proposed file.
TEST_F(DialogOutputTest, TheLoadedDataFileIsNotPrintedInto) {
    startUp();
    fs::create_directory("home");
    const std::string data = inFolder("home/print.pdf");
    const std::string before = crlfLines(dataFileLines("Version 1.1", 2, 20));
    writeFile(data, before);
    ui.answerFileDialog(data);
    press(DataDialogNumber, DataControl::Load);
    ASSERT_EQ(program->records.recordCount, 2);

    printing.chosenFile = data;
    press(DataDialogNumber, DataControl::Print);
    EXPECT_EQ(refusals(), std::vector<std::string>{refusal(data, data)});
    EXPECT_FALSE(anyDocumentStarted());
    EXPECT_EQ(readFile(data), before);

    // Another name prints.
    printing.chosenFile = inFolder("home/druck.pdf");
    press(DataDialogNumber, DataControl::Print);
    EXPECT_EQ(refusals().size(), 1u);
    EXPECT_TRUE(anyDocumentStarted());
}

// Every kind of file the run reads, through whatever name, and the default
// printer's file of the form info as well as the print dialog's.
TEST_F(DialogOutputTest, EveryFileTheProgramReadsIsRefusedInEveryDialog) {
    startWithFiles();
    loadAnotherDataFileWithoutItsForm();
    fs::create_hard_link("default.jou", "verweis.pdf");
    struct Case {
        std::string chosen;
        std::string input;
    };
    const Case cases[] = {
        {inFolder("andere.dat"), inFolder("andere.dat")},
        {inFolder("andere.frm"), inFolder("andere.frm")},    // brought along, though not loaded
        {inFolder("default.dat"), inFolder("default.dat")},  // read at the start
        {inFolder("default.frm"), inFolder("default.frm")},
        {"default.art", inFolder("default.art")},
        {inFolder("default.jou"), inFolder("default.jou")},
        {"verweis.pdf", inFolder("default.jou")},
        {"./bild.bmp", "bild.bmp"},
    };
    for (const Case& each : cases) {
        deviceLog.clear();
        printing.chosenFile = each.chosen;
        press(DataDialogNumber, DataControl::Print);
        EXPECT_EQ(refusals(), std::vector<std::string>{refusal(each.chosen, each.input)}) << each.chosen;
        EXPECT_FALSE(anyDocumentStarted()) << each.chosen;
    }

    press(DataDialogNumber, DataControl::FormDialog);
    deviceLog.clear();
    printing.chosenFile = inFolder("default.jou");
    press(FormDialogNumber, FormControl::FormInfo);
    EXPECT_EQ(refusals(), std::vector<std::string>{refusal(inFolder("default.jou"), inFolder("default.jou"))});
    EXPECT_FALSE(anyDocumentStarted());
    printing.chosenFile = inFolder("info.pdf");
    press(FormDialogNumber, FormControl::FormInfo);
    EXPECT_TRUE(anyDocumentStarted());
}

// A save (the data, form and article "Speichern", the CSV export) never
// replaces another file the program holds or reads, through whatever name or
// link; nothing is written and the user is told.
TEST_F(DialogOutputTest, NoSaveReplacesAFileTheProgramReads) {
    startWithFiles();
    loadAnotherDataFileWithoutItsForm();
    press(DataDialogNumber, DataControl::FormDialog);
    press(FormDialogNumber, FormControl::ArticleDialog);
    fs::create_hard_link("default.jou", "verweis.jou");
    fs::create_symlink(inFolder("default.art"), "zeiger.art");
    fs::create_symlink("bild.bmp", "zeiger.bmp");

    enum Save { DataSave, FormSave, ArticleSave, CsvExport };
    const auto save = [this](Save which, const std::string& chosen, bool refused) {
        ui.answerFileDialog(chosen);
        if (which == CsvExport) ui.answerMessageBox(2);  // "Export"
        if (refused) ui.answerMessageBox(1);             // " Ok "
        const std::pair<int, int> buttons[] = {{DataDialogNumber, DataControl::Save},
                                               {FormDialogNumber, FormControl::Save},
                                               {ArticleDialogNumber, ArticleControl::Save},
                                               {DataDialogNumber, DataControl::Csv}};
        press(buttons[which].first, buttons[which].second);
    };
    struct Case {
        std::string chosen;
        std::string input;
        std::vector<Save> refused;  // the saves of other kinds
    };
    const Case cases[] = {
        {"default.jou", inFolder("default.jou"), {DataSave, FormSave, ArticleSave, CsvExport}},
        {"verweis.jou", inFolder("default.jou"), {DataSave, FormSave, ArticleSave, CsvExport}},
        {"bild.bmp", "bild.bmp", {DataSave, FormSave, ArticleSave, CsvExport}},
        {"zeiger.bmp", "bild.bmp", {DataSave, FormSave, ArticleSave, CsvExport}},
        {"andere.dat", inFolder("andere.dat"), {FormSave, ArticleSave, CsvExport}},    // the loaded data file
        {"default.dat", inFolder("default.dat"), {FormSave, ArticleSave, CsvExport}},  // read at the start
        {"default.frm", inFolder("default.frm"), {DataSave, ArticleSave, CsvExport}},
        {"andere.frm", inFolder("andere.frm"), {DataSave, ArticleSave, CsvExport}},  // brought along
        {"default.art", inFolder("default.art"), {DataSave, FormSave, CsvExport}},
        {"zeiger.art", inFolder("default.art"), {DataSave, FormSave, CsvExport}},
    };
    for (const Case& each : cases) {
        const std::string before = readFile(each.chosen);
        for (const Save which : each.refused) {
            ui.messageBoxes.clear();
            save(which, each.chosen, true);
            ASSERT_FALSE(ui.messageBoxes.empty()) << each.chosen << " " << which;
            EXPECT_EQ(ui.messageBoxes.back().text,
                      "Die Datei|" + each.chosen + "|wird nicht gespeichert: sie ist zugleich die Eingabe " +
                          each.input + u8".|Eine bisherige Datei dieses Namens bleibt unverändert."_cp1252)
                << each.chosen << " " << which;
            EXPECT_EQ(readFile(each.chosen), before) << each.chosen << " " << which;
        }
    }
    EXPECT_EQ(program->dataFile.origin.path, inFolder("andere.dat"));

    // Each model saves into its own file and over files of its kind.
    ui.messageBoxes.clear();
    save(DataSave, "andere.dat", false);
    save(FormSave, "andere.frm", false);
    save(DataSave, "default.dat", false);
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_EQ(readFile("default.dat"), readFile("andere.dat"));
    EXPECT_EQ(program->form.formFileOrigin.path, inFolder("andere.frm"));
}

// The exit's save of records that never had a file asks for a name; the
// journal is refused there as well, and the program stays open.
TEST_F(DialogOutputTest, TheExitSaveDoesNotTakeTheJournalsName) {
    writeFile("default.art", crlfLines(articleFileLines("Version 1.1")));
    const std::string journal = " Meier\r\n01.01.26 1 Etiketten je 1 an Kasse\r\n";
    writeFile("default.jou", journal);
    startUp();
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "Schulze");
    ui.answerFileDialog(inFolder("default.jou"));
    endWith(3, {1});  // "Daten", " Ok "
    EXPECT_EQ(readFile("default.jou"), journal);
    ASSERT_FALSE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.messageBoxes.back().text.starts_with("Die Datei|" + inFolder("default.jou") + "|wird nicht"));
    EXPECT_FALSE(program->shell.finished);
}

// The journal beside the article file holds the bookings; no output of a
// command line replaces it.
TEST(CommandLineOutputTest, TheJournalBesideTheArticleFileIsAnInputOfEveryRun) {
    TemporaryFolder folder;
    PosixFileSystem files;
    writeFile("default.art", "Version 1.1\r\n");
    writeFile("default.jou", " Meier\r\n");
    writeFile("lager.art", "Version 1.1\r\n");
    writeFile("lager.jou", " Meier\r\n");
    for (const RunMode mode :
         {RunMode::Print, RunMode::Preview, RunMode::FormInfo, RunMode::Ledger, RunMode::Journal}) {
        CommandLine line;
        line.mode = mode;
        line.output = "default.jou";
        EXPECT_EQ(inputWrittenBy(line, files), "default.jou") << static_cast<int>(mode);
        line.output = "./lager.jou";
        EXPECT_EQ(inputWrittenBy(line, files), std::nullopt) << static_cast<int>(mode);
        line.articleFile = "lager.art";
        EXPECT_EQ(inputWrittenBy(line, files), "lager.jou") << static_cast<int>(mode);
    }
}

// A merge from a SQLite file reads that file: printing into it would put a
// PDF where the customers were.
TEST(CommandLineOutputTest, TheDatabaseFileOfAMergeIsAnInput) {
    TemporaryFolder folder;
    PosixFileSystem files;
    writeFile("kunden.db", "SQLite format 3");
    fs::create_symlink("kunden.db", "link.db");
    CommandLine line;
    line.mode = RunMode::Print;
    line.sqlUrl = "sqlite:kunden.db";
    for (const char* output : {"kunden.db", "./kunden.db", "link.db"}) {
        line.output = output;
        EXPECT_EQ(inputWrittenBy(line, files), "kunden.db") << output;
    }
    line.sqlUrl = "postgresql://laden@localhost/kunden.db";
    EXPECT_EQ(inputWrittenBy(line, files), std::nullopt);
}

}  // namespace
}  // namespace orv::testing
