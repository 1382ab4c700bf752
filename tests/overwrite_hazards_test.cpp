#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "files/file_session.h"
#include "program_fixture.h"
#include "records/data_controls.h"
#include "text/cp1252_literal.h"

// Saves that would lose what the user typed, or write what the program
// cannot read again.

namespace orv::testing {
namespace {

enum ExitAnswer { Data = 3 };
enum Confirm { Nein = 2 };

class OverwriteHazardTest : public LaterStartTest {};

// What the user pastes into a row is stored as the row shows it.
TEST_F(OverwriteHazardTest, APastedLineBreakInARowDoesNotBlockTheSave) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    startUp();
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "Zeile1\nZeile2\r\nZeile3");
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.runUntilIdle();
    EXPECT_EQ(program->records.field(1, 1), "Zeile1 Zeile2  Zeile3");
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
    EXPECT_NE(readFile("default.dat").find("\r\nZeile1 Zeile2  Zeile3\r\n"), std::string::npos);
}

// The program never writes a file that it would refuse to load.
TEST_F(OverwriteHazardTest, ASaveBeyondWhatALoadTakesIsRefused) {
    std::vector<std::string> lines = dataFileLines("Version 1.1", 999, 20);
    // Long listings in field 20 bring the file to just below what a load takes.
    for (std::size_t i = 5 + 19; i < lines.size(); i += 20) lines[i].clear();
    const std::size_t room = LoadedFileSizeLimit - 200 - crlfLines(lines).size();
    for (std::size_t i = 5 + 19; i < lines.size(); i += 20) lines[i] = std::string(room / 999, 'L');
    const std::string before = crlfLines(lines);
    writeFile("default.dat", before);
    startUp();
    ASSERT_EQ(program->records.recordCount, 999);
    for (int f = 2; f <= 7; ++f) program->records.setField(1, f, std::string(254, 'Z'));  // 1500 bytes more
    program->dataDialog().showRecord();
    endWith(Data, {1});
    EXPECT_EQ(ui.messageBoxes.back().text,
              cp1252(u8"Die Datei|default.dat|wird nicht gespeichert: sie würde größer als 16777216 Bytes;"
                     u8"|so große Dateien liest das Programm nicht."
                     u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
    EXPECT_EQ(readFile("default.dat"), before);
    EXPECT_FALSE(program->shell.finished);

    for (int f = 2; f <= 7; ++f) program->records.setField(1, f, "");  // back below the limit
    program->dataDialog().showRecord();
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
}

// A file that another program wrote as UTF-8 with a byte order mark: its
// version line is recognised and its text taken in Windows-1252, or it is
// refused whole; never read as another layout.
TEST_F(OverwriteHazardTest, AFileWithAByteOrderMarkIsConvertedOrRefused) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string mueller = cp1252(u8"Müller");
    std::vector<std::string> data = dataFileLines("Version 1.1", 19, 20);
    data[5] = "M\xC3\xBCller";  // "Müller" in UTF-8
    std::vector<std::string> form = formFileLines("Version 1.11", 25, 15);
    form[25] = "M\xC3\xBCller";  // the first text of slot 1
    std::vector<std::string> articles = articleFileLines("Version 1.1");
    articles[5] = "M\xC3\xBCller";  // the first layout cell
    writeFile("default.dat", mark + crlfLines(data));
    writeFile("default.frm", mark + crlfLines(form));
    writeFile("default.art", mark + crlfLines(articles));
    ui.answerMessageBox(Nein);  // not the form belonging to the data
    startUp();
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(program->records.recordCount, 19);
    EXPECT_EQ(program->records.field(1, 1), mueller);
    EXPECT_EQ(program->records.field(19, 20), "v19.20");
    EXPECT_EQ(program->form.fields[1].fieldText[1], mueller);
    EXPECT_EQ(program->form.fields[69].fieldText[25], "t69.25");
    EXPECT_EQ(program->ledger.layout[1], mueller);

    data[5] = "Pfeil \xE2\x86\x92";  // beyond Windows-1252
    const std::string refused = mark + crlfLines(data);
    writeFile("default.dat", refused);
    ui.messageBoxes.clear();
    ui.answerMessageBox(1);
    startUp();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              cp1252(u8"Die Datei|default.dat|ist in UTF-8 geschrieben und enthält Zeichen, die das Programm "
                     u8"nicht darstellen kann.|Sie wurde nicht geladen."));
    EXPECT_EQ(program->records.field(1, 1), "");
    program->records.setField(1, 1, "neu");
    ui.answerFileDialog("default.dat");
    endWith(Data, {Nein});  // "wurde beim Laden nicht übernommen"
    EXPECT_EQ(readFile("default.dat"), refused);
}

// A backslash is part of a file's name here: the exit save writes back into
// the file that was loaded.
TEST_F(OverwriteHazardTest, AFileWhoseNameHoldsABackslashIsSavedBackIntoItself) {
    writeFile("alt\\kunden.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    startUp();
    ui.answerFileDialog(inFolder("alt\\kunden.dat"));
    ui.pressButton(DataDialogNumber, DataControl::Load);
    ui.runUntilIdle();
    ASSERT_EQ(program->records.field(1, 1), "v1.1");
    program->records.setField(1, 1, "neu");
    program->dataDialog().showRecord();
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
    EXPECT_NE(readFile("alt\\kunden.dat").find("\r\nneu\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("kunden.dat"));
}

}  // namespace
}  // namespace orv::testing
