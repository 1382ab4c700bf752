/*
 * Starts the program against fake dialogs, printing and sound but real files, and checks which
 * default files it loads, in which order, and what it asks on the way. A test writes its files
 * into a fresh current folder, queues an answer where a question is expected, and only then calls
 * startUp. Afterwards the noting file system tells what was read, and the fake user interface
 * holds the questions and the texts of the data dialog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_font_dialog.h"
#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "file_fixtures.h"
#include "platform/posix_file_system.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "shell/program.h"
#include "temporary_folder.h"

namespace orv::testing {
namespace {

// Notes every file read, so a test sees the order and a second load.
class NotingFileSystem : public PosixFileSystem {
public:
    // Notes the path before reading, so a read that fails is in the list too. The method is const,
    // which is why the list is mutable.
    FileContent readAll(const std::string& path, std::size_t sizeLimit) const override {
        reads.push_back(path);
        return PosixFileSystem::readAll(path, sizeLimit);
    }
    mutable std::vector<std::string> reads;
};

// The program started in a folder the test has filled first.
class StartUpTest : public ::testing::Test {
protected:
    void startUp() {
        // Built only now, so that nothing of the program runs before the test's files are there.
        // The one fake user interface fills the first five services.
        program.emplace(Services{ui, ui, ui, ui, ui, clock, files, fonts, printing, sound});
        program->startUp();
    }
    const std::string& shown(int id) const { return ui.control(DataDialogNumber, id).def.text; }

    TemporaryFolder folder;
    FakeUi ui;
    FakeClock clock;
    NotingFileSystem files;
    FakeFontDialog fonts;
    std::vector<std::string> deviceLog;
    FakePrinting printing{deviceLog};
    FakeSound sound{deviceLog};
    // Declared last and so destroyed first, while the services it was given still exist.
    std::optional<Program> program;
};

TEST_F(StartUpTest, WithoutDefaultFilesNothingIsReadAskedOrShown) {
    // Two near misses: a name that only begins like the default form's, and a folder bearing the
    // default data file's exact name. Neither may be read.
    writeFile("default.frm.alt", crlfLines(formFileLines("Version 1.11", 25, 15)));
    std::filesystem::create_directory("default.dat");
    startUp();
    EXPECT_TRUE(files.reads.empty());
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(program->form, FormModel());
    EXPECT_EQ(program->records.recordCount, 1);
    EXPECT_EQ(program->ledger, Ledger());
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "");
}

TEST_F(StartUpTest, OnlyTheDataFileIsLoadedAndTheFormKeepsItsDefaults) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 2, 20)));
    startUp();
    EXPECT_EQ(files.reads, std::vector<std::string>{"default.dat"});
    EXPECT_EQ(program->records.recordCount, 2);
    EXPECT_EQ(program->dataFile.dataFileName, "default.dat");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "v1.1");
    EXPECT_EQ(program->form, FormModel());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// Whatever the case of its name, the form a data file brings is the file
// the question names.
TEST_F(StartUpTest, TheFormOfTheDefaultDataFileIsLoadedUnderTheNameItWasOfferedBy) {
    writeFile("DEFAULT.FRM", crlfLines(formFileLines("Version 1.11", 25, 15)));
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    ui.answerMessageBox(1);
    startUp();
    // The upper-case form is not read ahead of the data file, as default.frm would be; it comes in
    // only through the question.
    EXPECT_EQ(files.reads, (std::vector<std::string>{"default.dat", "DEFAULT.FRM"}));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Soll das Formular|DEFAULT.FRM|mit geladen werden?");
    EXPECT_EQ(program->form.formFileName, "DEFAULT.FRM");
    EXPECT_EQ(shown(DataControl::rowCaption(1)), "t1.1");
}

struct AnswerCase {
    int answer;
    std::vector<std::string> reads;
    // GoogleTest finds this function by argument-dependent lookup and uses it to print the
    // parameter.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "answer " << c.answer; }
};

class AllDefaultFilesTest : public StartUpTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AllDefaultFilesTest, FormDataArticlesInThisOrderAndJaLoadsTheFormASecondTime) {
    writeFile("default.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    writeFile("default.art", crlfLines(articleFileLines("Version 1.1")));
    ui.answerMessageBox(GetParam().answer);
    startUp();

    EXPECT_EQ(files.reads, GetParam().reads);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Soll das Formular|default.frm|mit geladen werden?");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(program->form.formFileName, "default.frm");
    EXPECT_EQ(shown(DataControl::rowCaption(1)), "t1.1");
    EXPECT_EQ(shown(DataControl::rowCaption(19)), "t19.1");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "v1.1");
    EXPECT_EQ(program->ledger.articleFileName, "default.art");
    EXPECT_EQ(program->ledger.articles[1][2], "a1.2");

    // Once started, "Laden" asks the user again.
    ui.answerFileDialog("");
    ui.pressButton(DataDialogNumber, DataControl::Load);
    ui.runUntilIdle();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.dat");
}

// Answer 1 gives four reads, with the form again straight after the data file that asks for it;
// answer 2 gives three, and the form of the first load stays.
INSTANTIATE_TEST_SUITE_P(Answers, AllDefaultFilesTest,
                         ::testing::Values(AnswerCase{1, {"default.frm", "default.dat", "default.frm", "default.art"}},
                                           AnswerCase{2, {"default.frm", "default.dat", "default.art"}}));

}  // namespace
}  // namespace orv::testing
