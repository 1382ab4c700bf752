/*
 * Runs the same two checks over a table of changes to records, form and articles. Each row names a
 * dialog, its load and save buttons, a change to make and a function that tells from the program's
 * state which of two files is in use. The fixture writes a first and a second file of each kind
 * that differ in one entry. The tests load one, change something or nothing, load the other and
 * look at the boxes shown. A last test loads a broken file while a change is pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "program_fixture.h"
#include "text/cp1252_literal.h"

// "Laden" in the data, form and article dialogs asks before another file
// replaces what was changed since the last load or save, and only then.

namespace orv::testing {
namespace {

// Two records, "b" before "a" in field 1.
std::string twoRecords(const std::string& second) {
    std::vector<std::string> lines = dataHeader("Version 1.1");
    for (const std::string& first : {std::string("b"), second}) {
        lines.push_back(first);
        // A record takes 20 lines: its first field and 19 empty ones.
        lines.resize(lines.size() + 19);
    }
    return crlfLines(lines);
}

enum Answer : int { Ja = 1, Nein = 2 };

// One way to change something; load() builds the file name from baseName, the number and
// extension, as in kunden1.dat.
struct ChangeCase {
    const char* name;
    int dialog;
    int loadButton;
    int saveButton;
    const char* baseName;
    const char* extension;
    // What the user changes, through the dialogs.
    std::function<void(FakeUi&)> change;
    std::string question;
    // Tells the file in use: "1" for the first one loaded, "2" for the other.
    std::function<std::string(const Program&)> loadedFile;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

// Looks at the last record, which holds "a1" in kunden1.dat and "a2" in kunden2.dat. Whatever is
// not the first file's mark counts as "2", here and in the two functions below.
std::string dataFileInUse(const Program& p) { return p.records.field(p.records.recordCount, 1) == "a1" ? "1" : "2"; }
std::string formInUse(const Program& p) { return p.form.setting(1) == "s1" ? "1" : "2"; }
std::string articlesInUse(const Program& p) { return p.ledger.layout[1] == "l1" ? "1" : "2"; }

const std::string RecordsQuestion = u8"Die geänderten Datensätze sind nicht gespeichert.|Trotzdem laden?"_cp1252;
const std::string FormQuestion = u8"Das geänderte Formular ist nicht gespeichert.|Trotzdem laden?"_cp1252;
const std::string ArticlesQuestion = u8"Die geänderten Artikel sind nicht gespeichert.|Trotzdem laden?"_cp1252;

const ChangeCase ChangeCases[] = {
    {"typed and stored", DataDialogNumber, DataControl::Load, DataControl::Save, "kunden", "dat",
     [](FakeUi& ui) {
         // Field 2 is typed into, so field 1, which marks the file, stays as it was. The scroll to
         // the next record stores the typed text.
         ui.typeLater(DataDialogNumber, DataControl::rowEdit(2), "neu");
         ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, EventKind::LineDown);
     },
     RecordsQuestion, dataFileInUse},
    {"new record", DataDialogNumber, DataControl::Load, DataControl::Save, "kunden", "dat",
     [](FakeUi& ui) { ui.pressButton(DataDialogNumber, DataControl::NewRecord); }, RecordsQuestion,
     [](const Program& p) { return p.records.recordCount == 3 ? "1" : dataFileInUse(p); }},
    {"deleted", DataDialogNumber, DataControl::Load, DataControl::Save, "kunden", "dat",
     [](FakeUi& ui) {
         // Once one of the two records is gone the last one may not hold the mark, so a count of 1
         // also stands for the changed first file.
         ui.pressButton(DataDialogNumber, DataControl::Delete);
         // Confirms the deletion. The press is handled only in runUntilIdle(), so the answer can
         // be queued after it.
         ui.answerMessageBox(1);
     },
     RecordsQuestion, [](const Program& p) { return p.records.recordCount == 1 ? "1" : dataFileInUse(p); }},
    {"sorted", DataDialogNumber, DataControl::Load, DataControl::Save, "kunden", "dat",
     [](FakeUi& ui) {
         // The data dialog on top, for the press that chooses the field.
         ui.pressButton(ArticleDialogNumber, ArticleControl::FormDialog);
         ui.pressButton(FormDialogNumber, FormControl::DataDialog);
         // Sorting needs an answer to a box and then a press on the row of the field to sort by.
         // On field 1 it turns "b", "a1" into "a1", "b", which is why this row's function looks at
         // record 1 first.
         ui.pressButton(DataDialogNumber, DataControl::Sort);
         ui.answerMessageBox(1);
         ui.pressOn(DataDialogNumber, DataControl::rowEdit(1));
     },
     RecordsQuestion, [](const Program& p) { return p.records.field(1, 1) == "a1" ? "1" : dataFileInUse(p); }},
    {"form slot", FormDialogNumber, FormControl::Load, FormControl::Save, "muster", "frm",
     [](FakeUi& ui) {
         // The typed text is stored by the button that switches to another dialog; the article row
         // below works the same way.
         ui.typeLater(FormDialogNumber, FormControl::Designation, "Name");
         ui.pressButton(FormDialogNumber, FormControl::DataDialog);
     },
     FormQuestion, formInUse},
    {"article", ArticleDialogNumber, ArticleControl::Load, ArticleControl::Save, "lager", "art",
     [](FakeUi& ui) {
         ui.typeLater(ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleName), "Neu");
         ui.pressButton(ArticleDialogNumber, ArticleControl::FormDialog);
     },
     ArticlesQuestion, articlesInUse},
};

// Opens the form and article dialogs from the data dialog up front, so every row finds its dialog
// open.
class UnsavedChangesTest : public ProgramTest, public ::testing::WithParamInterface<ChangeCase> {
protected:
    UnsavedChangesTest() {
        writeFile("kunden1.dat", twoRecords("a1"));
        writeFile("kunden2.dat", twoRecords("a2"));
        writeFile("muster1.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
        std::vector<std::string> form = formFileLines("Version 1.11", 25, 15);
        // This line is read back as setting 1, by which formInUse() tells the files apart;
        // articles[5] below does the same for articlesInUse().
        form[5] = "s1 anders";
        writeFile("muster2.frm", crlfLines(form));
        writeFile("lager1.art", crlfLines(articleFileLines("Version 1.1")));
        std::vector<std::string> articles = articleFileLines("Version 1.1");
        articles[5] = "l1 anders";
        writeFile("lager2.art", crlfLines(articles));
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
        ui.runUntilIdle();
    }

    // The first or the other file of the dialog's kind.
    void load(int which) {
        // The file name is queued before the press that asks for it. An answer to the question
        // must be queued before load() is called, since load() runs until nothing is left to do.
        ui.answerFileDialog(GetParam().baseName + std::to_string(which) + "." + GetParam().extension);
        ui.pressButton(GetParam().dialog, GetParam().loadButton);
        ui.runUntilIdle();
    }
    void change() {
        GetParam().change(ui);
        ui.runUntilIdle();
        // Deleting and sorting show boxes of their own, which must not count as the question on
        // loading.
        ui.messageBoxes.clear();
    }
};

TEST_P(UnsavedChangesTest, LadenAsksOnceAFileIsChosenAndNeinKeepsTheChanges) {
    const ChangeCase& c = GetParam();
    load(1);
    ASSERT_EQ(c.loadedFile(program), "1");
    change();

    ui.answerMessageBox(Nein);
    load(2);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[0].text, c.question);
    EXPECT_EQ(ui.messageBoxes[0].buttons, "Ja|Nein");
    // The default is the answer that keeps the changes.
    EXPECT_EQ(ui.messageBoxes[0].defaultButton, Nein);
    EXPECT_EQ(c.loadedFile(program), "1");

    // Nein left the change unsaved, so the same load asks again. The boxes are not cleared in
    // between, hence the count of 2.
    ui.answerMessageBox(Ja);
    load(2);
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(c.loadedFile(program), "2");
}

TEST_P(UnsavedChangesTest, NothingIsAskedWhenNothingChangedSinceTheLastLoadOrSave) {
    // Buttons that store what the dialogs show, with nothing typed.
    const auto storeTheDialogs = [this] {
        ui.pressButton(ArticleDialogNumber, ArticleControl::FormDialog);
        ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
        ui.pressScrollBar(DataDialogNumber, DataControl::RecordScrollBar, EventKind::LineDown);
        ui.runUntilIdle();
    };
    // Done before and after the first load: storing values that are the same as before must not
    // count as a change.
    storeTheDialogs();
    load(1);
    storeTheDialogs();
    load(2);
    EXPECT_TRUE(ui.messageBoxes.empty());
    change();
    // Saving under a new name settles the change as well, so the load that follows asks nothing.
    ui.answerFileDialog(std::string("gesichert.") + GetParam().extension);
    ui.pressButton(GetParam().dialog, GetParam().saveButton);
    ui.runUntilIdle();
    load(1);
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_EQ(GetParam().loadedFile(program), "1");
}

INSTANTIATE_TEST_SUITE_P(Changes, UnsavedChangesTest, ::testing::ValuesIn(ChangeCases));

// A file that does not load replaces nothing: nothing is asked.
TEST_F(ProgramTest, LadenOfAFileThatDoesNotLoadAsksNothing) {
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "getippt");
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.runUntilIdle();
    // The version line alone makes the file incomplete.
    writeFile("kaputt.dat", "Version 1.1\r\n");
    ui.answerFileDialog("kaputt.dat");
    ui.answerMessageBox(1);  // "ist unvollständig"
    ui.pressButton(DataDialogNumber, DataControl::Load);
    ui.runUntilIdle();
    // The one box is the error and not the question, although a record was typed into and another
    // added. The file must therefore be read and checked before the user is asked.
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Die Datei|kaputt.dat|ist unvollständig und wurde nicht geladen."_cp1252);
    EXPECT_EQ(program.records.field(1, 1), "getippt");
}

}  // namespace
}  // namespace orv::testing
