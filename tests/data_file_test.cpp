/*
 * Loads and saves data files through the dialog's buttons and checks the records, the bytes on
 * disk and the messages shown. A data file has five header lines and then one line per field, 20
 * for each record or 19 under another version line. Loading replaces the records after a question
 * if unsaved ones would be lost, and may go on to offer a form file of the same name. The failure
 * tests check what survives: the records in memory, the remembered file name or the file already
 * on disk.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "file_fixtures.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

class DataFileTest : public ProgramTest {
protected:
    // The path has to be queued before the press, because the file dialog that the press leads to
    // takes it as its answer.
    void pressLoad(const std::string& path) {
        ui.answerFileDialog(path);
        ui.pressButton(DataDialogNumber, DataControl::Load);
        ui.runUntilIdle();
    }
    void pressSave(const std::string& path) {
        ui.answerFileDialog(path);
        ui.pressButton(DataDialogNumber, DataControl::Save);
        ui.runUntilIdle();
    }
    const RecordStore& store() const { return program.records; }
};

TEST_F(DataFileTest, LoadKeepsEveryByteOfTheValuesAndSavingGivesTheSameFile) {
    std::vector<std::string> lines = dataHeader("Version 1.1");
    DataRecord first;
    // The values hold what a careless reader would lose: blanks at both ends, a comma, quotes, an
    // umlaut. Field 20 contains lone CRs and even ends in one, directly before the CR LF of its
    // line, so a line may end at CR LF only.
    first[1] = "  Anna ";
    first[2] = u8"Müller, \"Hans\""_cp1252;
    first[3] = std::string(200, 'x');
    first[20] = "A.TXT\rB.TXT\r";
    std::vector<std::string> second(20, "zwei");
    lines.insert(lines.end(), first.begin(), first.end());
    lines.insert(lines.end(), second.begin(), second.end());
    std::filesystem::create_directory("sub");
    writeFile("sub/kunden.dat", crlfLines(lines));

    pressLoad((folder.path() / "sub/kunden.dat").string());
    // No file has been loaded yet, so the dialog gets a bare pattern. After the load, the save
    // dialog further down gets the folder and name of that file.
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.*");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.dat");
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Open);
    ASSERT_EQ(store().recordCount, 2);
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(store().field(1, f), first[f]) << "field " << f;
        EXPECT_EQ(store().field(2, f), "zwei") << "field " << f;
    }
    // The header text is kept with the records; without it the saved file could not match the
    // loaded one.
    EXPECT_EQ(program.dataFile.dataHeaderLine2, "Zeile 2");
    EXPECT_EQ(store().visibleCount, 2);
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "  Anna ");
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 1");
    EXPECT_TRUE(ui.messageBoxes.empty());

    pressSave("wieder.dat");
    EXPECT_EQ(ui.fileDialogs[1].directoryAndPattern, (folder.path() / "sub/*.dat").string());
    EXPECT_EQ(ui.fileDialogs[1].proposedName, "kunden.dat");
    EXPECT_EQ(readFile("wieder.dat"), crlfLines(lines));
}

TEST_F(DataFileTest, SavingStoresTheRowsFirstAndWritesFiveLinesAndTwentyPerRecord) {
    fillRecords(3);
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "getippt");
    pressSave("drei.dat");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.dat");
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(program.dataFile.dataFileName, "drei.dat");
    // The typed text is field 1 of record 1, right behind the five header lines. Three records of
    // 20 lines bring the file to 65 lines, with an empty line for each empty field.
    std::vector<std::string> expected{"Version 1.1", "", "", "", "", "getippt"};
    expected.resize(5 + 60);
    EXPECT_EQ(readFile("drei.dat"), crlfLines(expected));
}

struct LayoutCase {
    const char* version;
    int fieldsPerRecord;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.version << '"'; }
};

class DataLayoutTest : public DataFileTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DataLayoutTest, TheExactVersionLineTakesTwentyLinesPerRecordAnyOtherNineteen) {
    // An old value in field 20, which a file with 19 lines per record cannot overwrite. It has to
    // be gone after loading all the same.
    program.records.setField(1, 20, "ALT.TXT\r");
    writeFile("zwei.dat", crlfLines(dataFileLines(GetParam().version, 2, GetParam().fieldsPerRecord)));
    ui.answerMessageBox(1);  // the old record was never saved: "Trotzdem laden?" "Ja"
    pressLoad("zwei.dat");
    ASSERT_EQ(store().recordCount, 2);
    // Shows that the record length was right: reading 19-line records as 20 lines would swallow
    // "v2.1" into record 1, and record 2 would begin with "v2.2".
    EXPECT_EQ(store().field(2, 1), "v2.1");
    EXPECT_EQ(store().field(2, 19), "v2.19");
    EXPECT_EQ(store().field(1, 20), GetParam().fieldsPerRecord == 20 ? "v1.20" : "");
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
}

// The version line is compared exactly: a small "v" or a blank at the end already selects 19
// lines.
INSTANTIATE_TEST_SUITE_P(Layouts, DataLayoutTest,
                         ::testing::Values(LayoutCase{"Version 1.1", 20}, LayoutCase{"Version 1.0", 19},
                                           LayoutCase{"version 1.1", 19}, LayoutCase{"Version 1.1 ", 19}));

// "afterHeader" is appended as raw bytes behind a complete header, so a case can stop in the
// middle of a line.
struct EndCase {
    const char* name;
    std::string afterHeader;
    int recordCount;
    std::string message;  // empty: none
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class DataFileEndTest : public DataFileTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DataFileEndTest, RecordsEndWithTheFileOrItsCtrlZAndAnUnfinishedRecordIsDropped) {
    fillRecords(5);
    // Record 5 lies beyond what any case loads, so its old value shows whether the records behind
    // the loaded ones are emptied.
    program.records.setField(5, 1, "alt");
    writeFile("ende.dat", crlfLines(dataHeader("Version 1.1")) + GetParam().afterHeader);
    ui.answerMessageBox(1);  // the old records were never saved: "Trotzdem laden?" "Ja"
    // Answers are used in the order they are queued: the first goes to the question before
    // loading, this one to the message after it.
    if (!GetParam().message.empty()) ui.answerMessageBox(1);
    pressLoad("ende.dat");
    EXPECT_EQ(store().recordCount, GetParam().recordCount);
    EXPECT_EQ(store().field(5, 1), "");
    if (GetParam().recordCount >= 1) {
        EXPECT_EQ(store().field(1, 1), "v1.1");
    }
    if (GetParam().message.empty()) {
        EXPECT_EQ(ui.messageBoxes.size(), 1u);
    } else {
        ASSERT_EQ(ui.messageBoxes.size(), 2u);
        EXPECT_EQ(ui.messageBoxes[1].text, GetParam().message);
        EXPECT_EQ(ui.messageBoxes[1].buttons, " Ok ");
    }
}

// dataFileLines puts five header lines in front, which are removed to leave the 20 lines of record
// 1.
std::string oneRecord() {
    std::vector<std::string> lines = dataFileLines("", 1, 20);
    lines.erase(lines.begin(), lines.begin() + 5);
    return crlfLines(lines);
}
const std::string OneRecord = oneRecord();
const std::string EndsInsideRecord2 =
    u8"Die Datei|ende.dat|endet mitten im Datensatz 2.|Geladen sind nur die vollständigen Datensätze davor."_cp1252;

// A Ctrl-Z alone on the last line is the end mark and no field, so it starts no record. Behind an
// "x" it belongs to the value, which makes one line of a second record and therefore the message.
// A last line without CR LF still counts as a line, so the record it completes is kept.
INSTANTIATE_TEST_SUITE_P(
    Ends, DataFileEndTest,
    ::testing::Values(EndCase{"HeaderOnly", "", 0, ""}, EndCase{"HeaderAndCtrlZ", "\x1A", 0, ""},
                      EndCase{"RecordAndCtrlZ", OneRecord + "\x1A", 1, ""},
                      EndCase{"RecordWithoutLastLineEnd", OneRecord.substr(0, OneRecord.size() - 2), 1, ""},
                      EndCase{"InsideTheSecondRecord", OneRecord + "a\r\nb\r\n", 1, EndsInsideRecord2},
                      // A Ctrl-Z that does not stand alone at the end is a value.
                      EndCase{"CtrlZInsideALine", OneRecord + "x\x1A", 1, EndsInsideRecord2}));

TEST_F(DataFileTest, AFileEndingInItsHeaderIsReportedAndChangesNothing) {
    fillRecords(2);
    program.records.setField(2, 1, "bleibt");
    program.dataFile.dataFileName = "vorher.dat";
    // Three of the five header lines. One message is expected although the records are unsaved, so
    // the header is checked before the question about losing them.
    writeFile("kaputt.dat", crlfLines({"Version 1.1", "Zeile 2", "frei"}));
    ui.answerMessageBox(1);
    pressLoad("kaputt.dat");
    EXPECT_EQ(store().recordCount, 2);
    EXPECT_EQ(store().field(2, 1), "bleibt");
    EXPECT_EQ(program.dataFile.dataFileName, "vorher.dat");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Die Datei|kaputt.dat|ist unvollständig und wurde nicht geladen."_cp1252);
}

TEST_F(DataFileTest, OfMoreThanAThousandRecordsTheFirstThousandAreLoadedAndTheUserIsTold) {
    writeFile("viele.dat", crlfLines(dataFileLines("Version 1.1", 1001, 20)));
    ui.answerMessageBox(1);
    pressLoad("viele.dat");
    EXPECT_EQ(store().recordCount, 1000);
    EXPECT_EQ(store().visibleCount, 1000);
    EXPECT_EQ(store().field(1000, 20), "v1000.20");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Die Datei|viele.dat|enthält mehr als 1000 Datensätze.|Geladen sind die ersten 1000."_cp1252);
}

TEST_F(DataFileTest, AMissingFileIsReportedAndKeepsTheRecords) {
    program.records.setField(1, 1, "bleibt");
    ui.answerMessageBox(1);
    pressLoad("fehlt.dat");
    EXPECT_EQ(store().field(1, 1), "bleibt");
    // Unlike after a broken header, the name of the missing file is taken over, while the records
    // stay as they were.
    EXPECT_EQ(program.dataFile.dataFileName, "fehlt.dat");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Die Datei existiert nicht!");
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
}

class LinkedFormTest : public DataFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkedFormTest, TheFormOfTheSameNameIsFoundWhateverItsCaseAndLoadedOnJa) {
    std::vector<std::string> formLines = formFileLines("Version 1.11", 25, 15);
    writeFile(GetParam(), crlfLines(formLines));
    // The data file's name is in capitals in each case, while the form's name varies, so the match
    // cannot depend on equal case.
    writeFile("KUNDEN.DAT", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    const std::string formPath = (folder.path() / GetParam()).string();

    ui.answerMessageBox(1);
    pressLoad((folder.path() / "KUNDEN.DAT").string());
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
    // The question names the form as it is spelled on disk, not a name derived from the data file.
    EXPECT_EQ(ui.messageBoxes[0].text, "Soll das Formular|" + formPath + "|mit geladen werden?");
    EXPECT_EQ(ui.messageBoxes[0].defaultButton, 1);
    EXPECT_EQ(ui.messageBoxes[0].buttons, "Ja|Nein");
    EXPECT_EQ(program.form.formFileName, formPath);
    EXPECT_EQ(program.form.text(3, FieldText::Designation), "t3.1");
    // The caption shows the new form's text without a further press, so loading the form also
    // refreshes the dialog.
    EXPECT_EQ(shown(DataControl::rowCaption(3)), "t3.1");
}

INSTANTIATE_TEST_SUITE_P(Names, LinkedFormTest, ::testing::Values("kunden.frm", "KUNDEN.FRM", "Kunden.Frm"));

TEST_F(DataFileTest, NoQuestionWithoutALinkedFormAndNothingLoadedOnNein) {
    writeFile("kunden.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    pressLoad("kunden.dat");
    EXPECT_TRUE(ui.messageBoxes.empty());

    writeFile("kunden.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    // The second button is "Nein". The file was loaded a moment ago and nothing was typed, so this
    // is the one question asked.
    ui.answerMessageBox(2);
    pressLoad("kunden.dat");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Soll das Formular|kunden.frm|mit geladen werden?");
    EXPECT_EQ(program.form, FormModel());
}

// The file size limit stands in for a full disk: writes beyond it fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit
        // returns an error that the program can report, so this has to happen before the limit is
        // lowered.
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so the signal is still ignored for as long as the low limit
    // applies.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

TEST_F(DataFileTest, ASaveThatCannotWriteEveryByteKeepsThePreviousFile) {
    const std::string previous = crlfLines(dataFileLines("Version 1.1", 1, 20));
    writeFile("kunden.dat", previous);
    fillRecords(1000);
    // Field 5 alone comes to 100,000 bytes over the 1000 records, more than the 65,536 allowed
    // below.
    for (int r = 1; r <= 1000; ++r) program.records.setField(r, 5, std::string(100, 'x'));
    ui.answerMessageBox(1);
    {
        // The limit holds for the whole process, including files the test itself writes, so it is
        // kept to the inner block.
        FileSizeLimit limit(64 * 1024);
        ui.answerFileDialog("kunden.dat");
        ui.pressButton(DataDialogNumber, DataControl::Save);
        ui.runUntilIdle();
    }
    EXPECT_EQ(readFile("kunden.dat"), previous);
    // The folder must hold the old file and nothing else: a failed save may not leave a partly
    // written file behind.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"kunden.dat"});
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Die Datei|kunden.dat|konnte nicht gespeichert werden:|Die Datei wird zu groß.|Eine "
              u8"bisherige Datei dieses Namens bleibt unverändert."_cp1252);
}

}  // namespace
}  // namespace orv::testing
