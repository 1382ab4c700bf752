#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_fixtures.h"
#include "program_fixture.h"
#include "records/data_controls.h"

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

}  // namespace
}  // namespace orv::testing
