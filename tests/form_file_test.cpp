/*
 * Loads and saves form files in a temporary folder through a fake user interface and the real file
 * system. The first line of a file selects how many texts and numbers each slot has; four reserved
 * lines, the settings and then each slot's texts and numbers follow. A load changes the form only
 * once the file has proved complete, apart from the name, which a missing file also sets. Dialog
 * and message box answers are queued before the call that asks for them, and the recorded boxes
 * show what the user was told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_ui.h"
#include "file_fixtures.h"
#include "form/form_file.h"
#include "platform/posix_file_system.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// Relative names in these tests lie in the temporary folder, which is declared first and so
// outlives the session and the file system.
class FormFileTest : public ::testing::Test {
protected:
    // Every text "alt" and every number -1, so that what a load leaves shows.
    void fillWithOldValues() {
        for (std::string& setting : form.settings) setting = "alt";
        for (FieldDef& slot : form.fields) {
            slot.fieldText.fill("alt");
            slot.fieldFont.fill(-1);
        }
    }

    // An empty path is the answer of a cancelled dialog.
    LoadOutcome loadChosen(const std::string& path) {
        ui.answerFileDialog(path);
        return loadForm(session, form, FileRequest::askUser());
    }

    TemporaryFolder folder;
    FakeUi ui;
    PosixFileSystem files;
    FileSession session{ui, files};
    FormModel form;
};

// The texts and numbers are counts for one slot, the same for all slots of a file.
struct LayoutCase {
    const char* version;
    int texts;
    int numbers;
    // GoogleTest calls this to print the parameter; the quotes make the trailing space of "Version
    // 1.11 " visible.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.version << '"'; }
};

// FormFileTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FormLayoutTest : public FormFileTest, public ::testing::WithParamInterface<LayoutCase> {};

// Every generated value names its own place: text 2 of slot 3 is "t3.2" and number 2 of slot 3 is
// 302, so a load that slips by one line shows at once. With "Version 1.0", texts 14 to 25 and
// numbers 11 to 15 must keep their old values.
TEST_P(FormLayoutTest, ReadsTheCountsOfItsLayoutAndLeavesTheRestOfEverySlot) {
    const LayoutCase layout = GetParam();
    writeFile("muster.frm", crlfLines(formFileLines(layout.version, layout.texts, layout.numbers)));
    fillWithOldValues();
    form.currentField = 7;

    ui.answerMessageBox(1);  // the old values were never saved: "Trotzdem laden?" "Ja"
    ASSERT_EQ(loadChosen("muster.frm"), LoadOutcome::Loaded);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.*");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.frm");
    EXPECT_EQ(form.formFileName, "muster.frm");
    EXPECT_EQ(form.currentField, 1);
    // The reserved lines share one string, so the last of them remains.
    EXPECT_EQ(session.reservedLineScratch, "r5");
    for (int s = 1; s <= FormSettingCount; ++s) EXPECT_EQ(form.setting(s), "s" + std::to_string(s));
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        for (int k = 1; k <= FieldTextCount; ++k) {
            const std::string expected =
                k <= layout.texts ? "t" + std::to_string(slot) + "." + std::to_string(k) : "alt";
            // An assertion rather than an expectation: one shifted line would otherwise report
            // nearly every value after it.
            ASSERT_EQ(form.text(slot, k), expected) << "slot " << slot << " text " << k;
        }
        for (int k = 1; k <= FieldFontCount; ++k) {
            ASSERT_EQ(form.font(slot, k), k <= layout.numbers ? 100 * slot + k : -1)
                << "slot " << slot << " number " << k;
        }
    }
    // The question about the unsaved values was the only box.
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
}

// A first line that is not recognised is no error: the file is read with 20 texts and 10 numbers a
// slot.
INSTANTIATE_TEST_SUITE_P(Layouts, FormLayoutTest,
                         ::testing::Values(LayoutCase{"Version 1.0", 13, 10}, LayoutCase{"Version 1.02", 20, 15},
                                           LayoutCase{"Version 1.11", 25, 15},
                                           // Only the exact first line picks a layout.
                                           LayoutCase{"version 1.11", 20, 10}, LayoutCase{"Version 1.11 ", 20, 10}));

TEST_F(FormFileTest, NumberLinesEndAtACommaOutsideQuotesAndTextLinesAreTakenWhole) {
    struct NumberCase {
        const char* line;
        double value;
    };
    // Quotes are dropped and only protect a comma from ending the line: "7"5 becomes 75. In "1,5"
    // the comma survives, but the number still stops there and gives 1, since only a point is a
    // decimal sign. Without any digits the value is 0.
    const NumberCase numbers[] = {{"7,5", 7},  {"\"7\"5", 75}, {"\"1,5\"", 1},   {" 42", 42},
                                  {"\"\"", 0}, {"2.5", 2.5},   {"-3,\"9\"", -3}, {"abc", 0}};
    std::vector<std::string> lines = formFileLines("Version 1.11", 25, 15);
    // Five lines at the head, 20 settings and the 25 texts of slot 1 come before it.
    const std::size_t slot1Numbers = 5 + 20 + 25;  // zero-based index of slot 1's first number line
    for (std::size_t k = 0; k < std::size(numbers); ++k) lines[slot1Numbers + k] = numbers[k].line;
    const std::string text = u8"Müller, \"Hans\", 7,5"_cp1252;
    // The first text line of slot 1, its designation. Quotes and commas that would cut a number
    // line must stay in it.
    lines[5 + 20] = text;
    writeFile("muster.frm", crlfLines(lines));

    ASSERT_EQ(loadChosen("muster.frm"), LoadOutcome::Loaded);
    EXPECT_EQ(form.text(1, FieldText::Designation), text);
    for (std::size_t k = 0; k < std::size(numbers); ++k) {
        EXPECT_EQ(form.font(1, static_cast<int>(k) + 1), numbers[k].value) << numbers[k].line;
    }
}

// The values are ones a careless writer or reader would spoil: outer spaces, quotes with a comma,
// a fraction, a negative and a very large number, and the last text and number of the last slot.
TEST_F(FormFileTest, SavedFormLoadsBackEqualAndSavesToTheSameBytes) {
    form.settings[FormSetting::StartX] = " 12 ";
    form.settings[FormSetting::ListOutput] = "an";
    form.fields[20].fieldText[FieldText::Param1] = "Text, mit \"Komma\"";
    form.fields[69].fieldText[25] = "letzte";
    form.fields[3].fieldFont[FieldFont::Size] = 2.5;
    form.fields[3].fieldFont[FieldFont::TextColour] = 16777215;
    form.fields[69].fieldFont[15] = -1;
    form.fields[5].fieldFont[FieldFont::Width] = 1e15;
    // This text is kept in the session, not in the form, and is written to all four reserved
    // lines.
    session.reservedLineScratch = "frei";

    ui.answerFileDialog("kunden.frm");
    ASSERT_EQ(saveForm(session, form, SaveTarget::askUser()), SaveOutcome::Done);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, folder.path().string() + "/*.frm");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.frm");
    const std::string written = readFile("kunden.frm");
    std::vector<std::string> expectedStart{"Version 1.11", "frei", "frei", "frei", "frei"};
    EXPECT_EQ(written.substr(0, crlfLines(expectedStart).size()), crlfLines(expectedStart));
    std::size_t lineEnds = 0;
    for (std::size_t i = written.find("\r\n"); i != std::string::npos; i = written.find("\r\n", i + 2)) ++lineEnds;
    // 5 + 20 + 69 * (25 + 15) = 2785 lines.
    EXPECT_EQ(lineEnds, 2785u);
    // The file ends with the line feed of its last line, with nothing after it.
    EXPECT_EQ(written.size() - written.find_last_of('\n'), 1u);

    FakeUi otherUi;
    // A session and user interface of their own, so that what arrives can only come from the file.
    FileSession other{otherUi, files};
    FormModel loaded;
    otherUi.answerFileDialog("kunden.frm");
    ASSERT_EQ(loadForm(other, loaded, FileRequest::askUser()), LoadOutcome::Loaded);
    // The comparison covers the file name and origin too, so the save must have given the form the
    // name it was written under.
    EXPECT_EQ(loaded, form);
    EXPECT_EQ(other.reservedLineScratch, "frei");

    otherUi.answerFileDialog("wieder.frm");
    ASSERT_EQ(saveForm(other, loaded, SaveTarget::askUser()), SaveOutcome::Done);
    // The form now has a name, which is proposed instead of the pattern.
    EXPECT_EQ(otherUi.fileDialogs[1].proposedName, "kunden.frm");
    EXPECT_EQ(readFile("wieder.frm"), written);
}

TEST_F(FormFileTest, AMissingFileIsReportedAndOnlyTheNameChanges) {
    form.fields[1].fieldText[1] = "bleibt";
    FormModel before = form;
    ui.answerMessageBox(1);
    // The form has unsaved changes, yet only the report appears: the missing file is noticed
    // before the question whether to load anyway.
    EXPECT_EQ(loadChosen("fehlt.frm"), LoadOutcome::NotFound);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.messageBoxes[0].text, "Die Datei existiert nicht!");
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    before.formFileName = "fehlt.frm";
    // The origin holds the full path even though the name stays as it was chosen.
    before.formFileOrigin = FileOrigin{(folder.path() / "fehlt.frm").string(), std::nullopt};
    EXPECT_EQ(form, before);
}

TEST_F(FormFileTest, ACancelledDialogKeepsTheName) {
    form.formFileName = "alt.frm";
    EXPECT_EQ(loadChosen(""), LoadOutcome::Cancelled);
    EXPECT_EQ(form.formFileName, "alt.frm");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(FormFileTest, AFileShorterThanItsLayoutIsReportedAndChangesNothing) {
    std::vector<std::string> lines = formFileLines("Version 1.0", 13, 10);
    // One line less than the 5 + 20 + 69 * (13 + 10) = 1612 of this layout is enough to refuse the
    // file.
    lines.pop_back();
    writeFile("kurz.frm", crlfLines(lines));
    fillWithOldValues();
    form.formFileName = "vorher.frm";
    form.currentField = 9;
    session.reservedLineScratch = "vorher";
    const FormModel before = form;

    ui.answerMessageBox(1);
    EXPECT_EQ(loadChosen("kurz.frm"), LoadOutcome::Refused);
    EXPECT_EQ(form, before);
    // The reserved text in the session is untouched as well, so nothing may be handed over before
    // the last line has been read.
    EXPECT_EQ(session.reservedLineScratch, "vorher");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Die Datei|kurz.frm|ist unvollständig und wurde nicht geladen."_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
}

// Without a name there is nothing to write, and that still counts as done. With one, the folder
// part is dropped: the file goes to the current folder and the form keeps the bare name.
TEST_F(FormFileTest, AHeldNameSaveWritesTheBareNameHereOrNothingWithoutAName) {
    EXPECT_EQ(saveForm(session, form, SaveTarget::heldName()), SaveOutcome::Done);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    form.formFileName = "/anderswo/formulare/muster.frm";
    EXPECT_EQ(saveForm(session, form, SaveTarget::heldName()), SaveOutcome::Done);
    EXPECT_EQ(form.formFileName, "muster.frm");
    EXPECT_EQ(readFile("muster.frm").substr(0, 14), "Version 1.11\r\n");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(FormFileTest, ANamedSaveWritesThatFileWithoutADialogAndTakesItsName) {
    std::filesystem::create_directory("anderswo");
    form.formFileName = "muster.frm";
    form.fields[1].fieldText[1] = "Kopie";
    EXPECT_EQ(saveForm(session, form, SaveTarget::named("anderswo/kopie.frm")), SaveOutcome::Done);
    // Unlike a save under the held name, this one keeps the folder in the name.
    EXPECT_EQ(form.formFileName, "anderswo/kopie.frm");
    EXPECT_FALSE(std::filesystem::exists("muster.frm"));
    FormModel loaded;
    ASSERT_EQ(loadForm(session, loaded, FileRequest::named("anderswo/kopie.frm")), LoadOutcome::Loaded);
    EXPECT_EQ(loaded.fields[1].fieldText[1], "Kopie");
    EXPECT_TRUE(ui.fileDialogs.empty());
}

TEST_F(FormFileTest, ASaveThatFailsNamesTheFileAndTheReason) {
    // A folder in the file's place makes the save fail whatever rights the user running the tests
    // has.
    std::filesystem::create_directory("muster.frm");
    ui.answerFileDialog("muster.frm");
    ui.answerMessageBox(1);
    EXPECT_EQ(saveForm(session, form, SaveTarget::askUser()), SaveOutcome::Failed);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Die Datei|muster.frm|konnte nicht gespeichert werden:|Unter diesem Namen gibt es einen "
              u8"Ordner.|Eine bisherige Datei dieses Namens bleibt unverändert."_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
}

// Whichever separator comes last decides, even when both kinds are mixed; a path ending in one has
// an empty name.
TEST(BareFileNameTest, CutsAtTheLastBackslashOrSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"default.frm", "default.frm"},
        {"C:\\DATEN\\KUNDEN.FRM", "KUNDEN.FRM"},
        {"/home/anna/kunden.frm", "kunden.frm"},
        {"a\\b/c.frm", "c.frm"},
        {"a/b\\c.frm", "c.frm"},
        {"formulare/", ""},
    };
    for (const auto& [path, bare] : cases) EXPECT_EQ(bareFileName(path), bare) << path;
}

}  // namespace
}  // namespace orv::testing
