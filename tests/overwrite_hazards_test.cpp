#include <gtest/gtest.h>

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
    endWith(Data, {1});
    EXPECT_EQ(ui.messageBoxes.back().text,
              cp1252(u8"Die Datei|default.dat|wird nicht gespeichert: sie würde größer als 16777216 Bytes;"
                     u8"|so große Dateien liest das Programm nicht."
                     u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
    EXPECT_EQ(readFile("default.dat"), before);
    EXPECT_FALSE(program->shell.finished);

    for (int f = 2; f <= 7; ++f) program->records.setField(1, f, "");  // back below the limit
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
}

}  // namespace
}  // namespace orv::testing
