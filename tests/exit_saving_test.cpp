/*
 * Checks what really lands on disk when the program is ended with one of the saving answers. The
 * tests set file names and contents, answer the exit question and then read the files in the
 * test's folder. A save that fails keeps the program running, and a form without a name is passed
 * over. The last test starts the program anew for each answer and compares the data file before
 * and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "file_fixtures.h"
#include "program_fixture.h"

namespace orv::testing {
namespace {

class ExitSavingTest : public ProgramTest {
protected:
    // Queues one answer, for the exit question itself. A test that expects a further box has to
    // queue its answers on its own.
    void endWith(int answer) {
        ui.pressButton(DataDialogNumber, DataControl::End);
        ui.answerMessageBox(answer);
        ui.runUntilIdle();
    }
    std::set<std::string> filesHere() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(ExitSavingTest, AlleWritesEveryFileUnderItsBareNameInTheCurrentDirectory) {
    program.records.setField(1, 1, "Anna");
    // Ending stores the shown rows into the record first. The row must therefore show "Anna" as
    // well, or its old text would overwrite the field.
    program.dataDialog().showRecord();
    program.dataFile.dataFileName = "/woanders/daten/kunden.dat";
    program.form.formFileName = "C:\\FORM\\muster.frm";
    program.ledger.articleFileName = "/woanders/lager.art";
    program.ledger.articles[300][15] = "zuletzt";
    endWith(2);

    EXPECT_EQ(filesHere(), (std::set<std::string>{"kunden.dat", "muster.frm", "lager.art"}));
    // The first 25 characters reach just to the end of the name: 13 for the version line, 8 for
    // the four empty lines, 4 for "Anna".
    EXPECT_EQ(readFile("kunden.dat").substr(0, 25), crlfLines({"Version 1.1", "", "", "", "", "Anna"}).substr(0, 25));
    EXPECT_EQ(readFile("muster.frm").substr(0, 14), "Version 1.11\r\n");
    // Looks at the end of the file, so it also fails if the writing stops early: after "zuletzt"
    // there must be exactly 750 empty lines.
    EXPECT_TRUE(readFile("lager.art").ends_with("zuletzt\r\n" + crlfLines(std::vector<std::string>(750, ""))));
    EXPECT_EQ(program.form.formFileName, "muster.frm");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(program.shell.finished);
}

TEST_F(ExitSavingTest, AlleWithoutAFormFileNameSkipsTheForm) {
    program.dataFile.dataFileName = "kunden.dat";
    program.ledger.articleFileName = "lager.art";
    endWith(2);
    EXPECT_EQ(filesHere(), (std::set<std::string>{"kunden.dat", "lager.art"}));
    // The one box is the exit question. The missing name brings up neither a message nor a request
    // for a name.
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_TRUE(program.shell.finished);
}

TEST_F(ExitSavingTest, ASaveThatFailsIsReportedAndTheProgramGoesOn) {
    // A directory of the same name makes it impossible to open the data file for writing.
    std::filesystem::create_directory("kunden.dat");
    program.dataFile.dataFileName = "kunden.dat";
    program.ledger.articleFileName = "lager.art";
    ui.pressButton(DataDialogNumber, DataControl::End);
    ui.answerMessageBox(2);
    // The first answer picks "Alle", the second closes the report about the failed file.
    ui.answerMessageBox(1);
    ui.runUntilIdle();
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[1].text.substr(0, 41), "Die Datei|kunden.dat|konnte nicht gespeic");
    // The article file comes after the data file and is still written, although the first save
    // failed.
    EXPECT_TRUE(std::filesystem::is_regular_file("lager.art"));
    EXPECT_FALSE(program.shell.finished);
    EXPECT_TRUE(ui.dialogExists(DataDialogNumber));
}

using ExitTypingTest = LaterStartTest;

// What the rows show is what "Alle" and "Daten" save; "Nein" and "Abbruch"
// leave the file as it was.
TEST_F(ExitTypingTest, EndeSavesWhatTheRowsShowOnlyOnTheAnswersThatSaveData) {
    struct Case {
        const char* name;
        int answer;
        bool saves;
        bool ends;
    };
    const Case cases[] = {
        {"Nein", 1, false, true}, {"Alle", 2, true, true}, {"Daten", 3, true, true}, {"Abbruch", 6, false, false}};
    const std::string before = crlfLines(dataFileLines("Version 1.1", 1, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have saved into the file or ended the program, so each case writes
        // the file afresh and starts the program again.
        writeFile("default.dat", before);
        startUp();
        ui.type(DataDialogNumber, DataControl::rowEdit(1), "neu getippt");
        endWith(c.answer);
        const std::string after = readFile("default.dat");
        if (c.saves) {
            // The line breaks on both sides make sure that the typed text is a whole line of the
            // file and not part of a longer one.
            EXPECT_NE(after.find("\r\nneu getippt\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(program->shell.finished, c.ends);
    }
}

}  // namespace
}  // namespace orv::testing
