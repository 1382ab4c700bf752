#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "form/form_controls.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

// What protects the user's files when a save meets a file the program did
// not expect: refused at load, changed by someone else, in another folder.

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

enum ExitAnswer { No = 1, All = 2, Data = 3, Form = 4, Articles = 5 };
enum Confirm { Yes = 1, Nein = 2 };

class FileSafetyTest : public LaterStartTest {
protected:
    const MessageBoxCall& lastMessage() const { return ui.messageBoxes.back(); }
};

std::string articleFile() { return crlfLines(articleFileLines("Version 1.1")); }

TEST_F(FileSafetyTest, ARefusedDefaultFileIsOverwrittenOnlyAfterAQuestionThatNamesIt) {
    writeFile("default.dat", "");
    ui.answerMessageBox(1);  // "ist unvollständig"
    startUp();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(program->dataFile.dataFileName, "");
    program->records.setField(1, 1, "Anna");

    // The exit save asks for a name, proposing the default file.
    ui.answerFileDialog("default.dat");
    endWith(Data, {Nein});
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.dat");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "default.dat");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Question);
    EXPECT_EQ(lastMessage().text, "Die Datei " + inFolder("default.dat") +
                                      u8"|wurde beim Laden nicht übernommen.|Trotzdem überschreiben?"_cp1252);
    EXPECT_EQ(lastMessage().defaultButton, Nein);
    EXPECT_EQ(lastMessage().buttons, "Ja|Nein");
    EXPECT_EQ(readFile("default.dat"), "");
    EXPECT_FALSE(program->shell.finished);

    // "Abbrechen" in the file dialog returns to the program.
    ui.answerFileDialog("");
    endWith(Data);
    EXPECT_FALSE(program->shell.finished);

    ui.answerFileDialog("default.dat");
    endWith(Data, {Yes});
    EXPECT_TRUE(program->shell.finished);
    EXPECT_EQ(readFile("default.dat").substr(0, 27), crlfLines({"Version 1.1", "", "", "", "", "Anna"}));
}

TEST_F(FileSafetyTest, AnExitSaveAsksANamelessModelForANameOnlyWhenItHoldsSomething) {
    struct Case {
        ExitAnswer answer;
        std::function<void(Program&)> fill;
        const char* pattern;
        const char* proposal;
    };
    const Case cases[] = {
        {Data, [](Program& p) { p.records.setField(1, 20, "A.TXT\r"); }, "*.dat", "default.dat"},
        {Form, [](Program& p) { p.form.fields[3].fieldText[FieldText::PosX] = "100"; }, "*.frm", "default.frm"},
        {Articles, [](Program& p) { p.ledger.accounts[50][3] = "12.50"; }, "*.art", "default.art"},
        {All, [](Program& p) { p.ledger.journalKeyFields = "1"; }, "*.art", "default.art"},
    };
    startUp();
    // Empty models without a name are skipped without a word.
    endWith(All);
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_TRUE(program->shell.finished);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        startUp();
        c.fill(*program);
        ui.fileDialogs.clear();
        ui.answerFileDialog("");
        endWith(c.answer);
        ASSERT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, c.pattern);
        EXPECT_EQ(ui.fileDialogs[0].proposedName, c.proposal);
        EXPECT_FALSE(program->shell.finished);
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FileSafetyTest, SavesWriteBackIntoTheFolderEachFileCameFrom) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    fs::create_directory("anders");
    writeFile("anders/muster.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    startUp();

    // The form from another folder, whose dialog made that folder current.
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.answerFileDialog(inFolder("anders/muster.frm"));
    ui.pressButton(FormDialogNumber, FormControl::Load);
    ui.runUntilIdle();
    ASSERT_EQ(program->form.formFileName, inFolder("anders/muster.frm"));
    ASSERT_TRUE(files.setCurrentDirectory("anders"));
    program->records.setField(1, 1, "neu");
    program->form.fields[2].fieldText[1] = "Ort";
    endWith(All);

    EXPECT_TRUE(program->shell.finished);
    EXPECT_EQ(program->dataFile.dataFileName, "default.dat");
    EXPECT_EQ(program->form.formFileName, "muster.frm");
    EXPECT_NE(readFile(inFolder("default.dat")).find("\r\nneu\r\n"), std::string::npos);
    EXPECT_NE(readFile(inFolder("anders/muster.frm")).find("\r\nOrt\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(inFolder("anders/default.dat")));
    EXPECT_FALSE(fs::exists(inFolder("muster.frm")));
}

TEST_F(FileSafetyTest, AFileChangedOnTheDiskSinceTheLoadIsOverwrittenOnlyOnJa) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    writeFile("default.art", articleFile());
    startUp();
    // Another program on the same folder saves in between.
    const std::string theirs = crlfLines(dataFileLines("Version 1.1", 2, 20));
    ASSERT_EQ(files.replaceFile("default.dat", theirs), std::nullopt);
    program->records.setField(1, 1, "meins");
    ui.type(DataDialogNumber, 201, "meins");

    endWith(All, {Nein});
    const std::string question = "Die Datei " + inFolder("default.dat") +
                                 u8"|wurde seit dem Laden verändert.|Trotzdem überschreiben?"_cp1252;
    ASSERT_EQ(ui.messageBoxes.size(), 2u);  // the article file, unchanged, asks nothing
    EXPECT_EQ(lastMessage().text, question);
    EXPECT_EQ(lastMessage().defaultButton, Nein);
    EXPECT_EQ(lastMessage().buttons, "Ja|Nein");
    EXPECT_EQ(readFile("default.dat"), theirs);
    EXPECT_FALSE(program->shell.finished);

    // Once written, the program's own file asks nothing at the next save.
    ui.answerFileDialog("default.dat");
    ui.answerMessageBox(Yes);
    ui.pressButton(DataDialogNumber, DataControl::Save);
    ui.runUntilIdle();
    EXPECT_EQ(lastMessage().text, question);
    EXPECT_NE(readFile("default.dat").find("\r\nmeins\r\n"), std::string::npos);
    const std::size_t asked = ui.messageBoxes.size();
    endWith(Data);
    EXPECT_EQ(ui.messageBoxes.size(), asked + 1);
    EXPECT_TRUE(program->shell.finished);
}

TEST_F(FileSafetyTest, AValueWithALineFeedStopsTheSaveAndTheOldFileStays) {
    struct Case {
        const char* name;
        std::function<void(Program&)> spoil;
        ExitAnswer answer;
        int line;
    };
    const Case cases[] = {
        {"default.dat", [](Program& p) { p.records.setField(1, 2, "zwei\nZeilen"); }, Data, 7},
        {"default.frm", [](Program& p) { p.form.fields[1].fieldText[2] = "1\n0"; }, Form, 27},
        {"default.art", [](Program& p) { p.ledger.layout[1] = "x\ny"; }, Articles, 6},
    };
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    writeFile("default.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    writeFile("default.art", articleFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = readFile(c.name);
        ui.answerMessageBox(Nein);  // not the form belonging to the data
        startUp();
        c.spoil(*program);
        ui.messageBoxes.clear();
        endWith(c.answer, {1});
        ASSERT_EQ(ui.messageBoxes.size(), 2u);
        EXPECT_EQ(lastMessage().text,
                  std::string("Die Datei|") + c.name + "|wird nicht gespeichert: der Wert in Zeile " +
                      std::to_string(c.line) +
                      u8"|enthält einen Zeilenumbruch und würde die folgenden Zeilen verschieben."
                             u8"|Eine bisherige Datei dieses Namens bleibt unverändert."_cp1252);
        EXPECT_EQ(readFile(c.name), before);
        EXPECT_FALSE(program->shell.finished);
    }
    // A directory listing keeps its carriage returns.
    program->records.setField(1, 20, "A.TXT\rB.TXT\r");
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
}

TEST_F(FileSafetyTest, ACancelledFileDialogChangesNoName) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    writeFile("default.art", articleFile());
    startUp();
    for (int button : {DataControl::Load, DataControl::Save}) {
        ui.answerFileDialog("");
        ui.pressButton(DataDialogNumber, button);
        ui.runUntilIdle();
    }
    EXPECT_EQ(program->dataFile.dataFileName, "default.dat");
    EXPECT_EQ(program->records.field(1, 1), "v1.1");
    endWith(All);
    EXPECT_TRUE(program->shell.finished);
    EXPECT_EQ(readFile("default.dat"), crlfLines(dataFileLines("Version 1.1", 1, 20)));
}

}  // namespace
}  // namespace orv::testing
