/*
 * Starts the whole program on a temporary folder, spoils or swaps a file or a model, and ends the
 * program through its exit question to see what is saved. Answers to message boxes and file
 * dialogs are queued before the step that opens them, because the fake user interface takes them
 * while that step runs. A save that is declined, cancelled or refused must leave the file's bytes
 * alone and the program running, so many tests call endWith again on the same program. The tests
 * tell a rightly silent save from a questioned one by counting the recorded dialogs and messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_fixtures.h"
#include "form/form_controls.h"
#include "program_fixture.h"
#include "records/data_controls.h"
#include "text/cp1252_literal.h"

// What protects the user's files when a save meets a file the program did
// not expect: refused at load, changed by someone else, in another folder.

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

// Button numbers of the exit question, handed to endWith as its first argument.
enum ExitAnswer { No = 1, All = 2, Data = 3, Form = 4, Articles = 5 };
// Button numbers in the order of "Ja|Nein". Both enums are unscoped in the same namespace, so a
// second No here would clash with the one in ExitAnswer.
enum Confirm { Yes = 1, Nein = 2 };

// The program is started by startUp and not by the fixture's construction, so a test can first lay
// out the files and queue the answers that the start will need.
class FileSafetyTest : public LaterStartTest {
protected:
    // Needs at least one recorded message, since back() on an empty vector is undefined. Take it
    // anew after each step; a further message may move the vector's elements.
    const MessageBoxCall& lastMessage() const { return ui.messageBoxes.back(); }
};

std::string articleFile() { return crlfLines(articleFileLines("Version 1.1")); }

TEST_F(FileSafetyTest, ARefusedDefaultFileIsOverwrittenOnlyAfterAQuestionThatNamesIt) {
    // An empty file has not even a version line, so the load refuses it and the model stays
    // without a file name. That missing name is what makes the exit save open a file dialog
    // further down.
    writeFile("default.dat", "");
    ui.answerMessageBox(1);  // "ist unvollständig"
    startUp();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(program->dataFile.dataFileName, "");
    program->records.setField(1, 1, "Anna");
    program->dataDialog().showRecord();

    // The exit save asks for a name, proposing the default file.
    ui.answerFileDialog("default.dat");
    // The list in braces answers the messages that follow the exit question, here the one about
    // overwriting.
    endWith(Data, {Nein});
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, inFolder("*.dat"));
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "default.dat");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Question);
    EXPECT_EQ(lastMessage().text, "Die Datei " + inFolder("default.dat") +
                                      u8"|wurde beim Laden nicht übernommen.|Trotzdem überschreiben?"_cp1252);
    EXPECT_EQ(lastMessage().defaultButton, Nein);
    EXPECT_EQ(lastMessage().buttons, "Ja|Nein");
    // Still empty: the question comes before anything is written, and declining it also keeps the
    // program from ending.
    EXPECT_EQ(readFile("default.dat"), "");
    EXPECT_FALSE(program->shell.finished);

    // "Abbrechen" in the file dialog returns to the program.
    ui.answerFileDialog("");
    endWith(Data);
    EXPECT_FALSE(program->shell.finished);

    ui.answerFileDialog("default.dat");
    endWith(Data, {Yes});
    EXPECT_TRUE(program->shell.finished);
    // The first 27 characters reach just past the first field: 13 for "Version 1.1" with its line
    // end, 8 for four empty header lines, 6 for "Anna" with its line end.
    EXPECT_EQ(readFile("default.dat").substr(0, 27), crlfLines({"Version 1.1", "", "", "", "", "Anna"}));
}

// What was left out at the load would be lost by an overwrite.
TEST_F(FileSafetyTest, ADataFileLoadedInPartIsOverwrittenOnlyAfterAQuestion) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int records;  // loaded
    };
    // Two records make 5 + 2 * 20 = 45 lines. Without the last three, the second record has 17 of
    // its 20 fields, so it is dropped whole and one record is loaded.
    std::vector<std::string> cut = dataFileLines("Version 1.1", 2, 20);
    cut.resize(cut.size() - 3);
    const Case cases[] = {
        {"cut inside a record", cut, 1},
        {"more than 1000 records", dataFileLines("Version 1.1", 1001, 20), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string content = crlfLines(c.lines);
        writeFile("default.dat", content);
        ui.messageBoxes.clear();
        // Queued for the message at the start that tells what was left out. The messages are
        // cleared above so that exactly this one is counted in either pass.
        ui.answerMessageBox(1);  // what was left out
        startUp();
        ASSERT_EQ(program->records.recordCount, c.records);
        ASSERT_EQ(ui.messageBoxes.size(), 1u);

        // No file dialog is answered here, unlike after a refused file: a file loaded in part
        // still gives the model its name, so the save goes straight to the question.
        endWith(Data, {Nein});
        EXPECT_EQ(lastMessage().text,
                  "Die Datei " + inFolder("default.dat") +
                      u8"|wurde beim Laden nur zum Teil übernommen.|Trotzdem überschreiben?"_cp1252);
        EXPECT_EQ(lastMessage().defaultButton, Nein);
        EXPECT_EQ(lastMessage().buttons, "Ja|Nein");
        EXPECT_EQ(readFile("default.dat"), content);
        EXPECT_FALSE(program->shell.finished);

        endWith(Data, {Yes});
        EXPECT_TRUE(program->shell.finished);
        // After "Ja" the file holds just the loaded records. The rest of the cut record, or record
        // 1001, is gone, which is the loss the question warns of.
        EXPECT_EQ(readFile("default.dat"), crlfLines(dataFileLines("Version 1.1", c.records, 20)));
    }
}

TEST_F(FileSafetyTest, AnExitSaveAsksANamelessModelForANameOnlyWhenItHoldsSomething) {
    struct Case {
        ExitAnswer answer;
        std::function<void(Program&)> fill;
        const char* pattern;
        const char* proposal;
    };
    // One value is enough to make a model count as filled, even in the last field of a record, in
    // the last account row or in the journal's key fields alone. In the last case "Alle" meets
    // three models of which only the ledger holds something, so a single dialog must open, and it
    // must be the one for articles.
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
    // The one message is the exit question itself.
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_TRUE(program->shell.finished);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A new start gives empty models again, so what an earlier case filled in cannot open a
        // second dialog in this one.
        startUp();
        c.fill(*program);
        ui.fileDialogs.clear();
        ui.answerFileDialog("");
        endWith(c.answer);
        ASSERT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, inFolder(c.pattern));
        EXPECT_EQ(ui.fileDialogs[0].proposedName, c.proposal);
        EXPECT_FALSE(program->shell.finished);
    }
    // All dialogs above were cancelled, and no model may have been written under its proposed name
    // without consent.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// Three folders are kept apart: the start folder with the data file, "anders" with the form and
// the articles, and "drittes", which is current at the time of the booking and must stay empty. A
// save that resolved a bare name against the current folder would leave its file in the wrong one.
TEST_F(FileSafetyTest, SavesAndTheJournalWriteBackIntoTheFolderEachFileCameFrom) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    fs::create_directory("anders");
    fs::create_directory("drittes");
    writeFile("anders/muster.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    // Article 1 books 2 onto account 1.
    std::vector<std::string> articles = articleFileLines("Version 1.1");
    // Finds an article or account cell in the flat list of lines, with rows and fields counted
    // from 1 and the list from 0. Row 1, field 1 is the first line of its block; row 2, field 1
    // lies 15 lines further on.
    const auto cell = [&articles](std::size_t first, int row, int field) -> std::string& {
        return articles[first + static_cast<std::size_t>((row - 1) * 15 + field - 1)];
    };
    // Five header lines and ten layout lines come first, at indexes 0 to 14. The 300 article rows
    // of 15 fields then put the accounts at 15 + 4500 = 4515.
    constexpr std::size_t FirstArticleLine = 15;
    constexpr std::size_t FirstAccountLine = FirstArticleLine + 300 * 15;
    cell(FirstArticleLine, 1, ArticleField::ArticleNumber) = "1";
    cell(FirstArticleLine, 1, ArticleField::UnitPrice) = "2";
    cell(FirstArticleLine, 1, ArticleField::AddAccount1) = "1";
    // Cleared because the generated file has filler text such as "a1.1" in its article cells.
    cell(FirstArticleLine, 1, ArticleField::Threshold) = "";
    cell(FirstAccountLine, 1, AccountField::AccountNumber) = "1";
    cell(FirstAccountLine, 1, AccountField::Balance) = "5";
    writeFile("anders/lager.art", crlfLines(articles));
    startUp();

    // The form and the articles from another folder, whose dialogs made
    // that folder current.
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.answerFileDialog(inFolder("anders/muster.frm"));
    ui.pressButton(FormDialogNumber, FormControl::Load);
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.answerFileDialog(inFolder("anders/lager.art"));
    ui.pressButton(ArticleDialogNumber, ArticleControl::Load);
    ui.runUntilIdle();
    ASSERT_EQ(program->form.formFileName, inFolder("anders/muster.frm"));
    ASSERT_EQ(program->ledger.articleFileName, inFolder("anders/lager.art"));
    // Moved after the loads and before the booking, so neither the journal nor the saves can rely
    // on the current folder.
    ASSERT_TRUE(files.setCurrentDirectory("drittes"));

    // A booking writes its journal beside the article file.
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "#Artikel(1)");
    ui.pressButton(DataDialogNumber, DataControl::Book);
    ui.queueEvent({EventKind::LeftPress, WindowRef::window(BookingLogWindowNumber), 0, ControlUse::None, {60, 60}, 0});
    ui.runUntilIdle();
    // The line joins the record's fields 1 and 3, as the article file's key fields "1,3" ask: the
    // text just typed into row 1 and the loaded "v1.3". With its line end that is 21 characters.
    EXPECT_EQ(readFile(inFolder("anders/lager.jou")).substr(0, 21), " #Artikel(1) - v1.3\r\n");
    program->form.fields[2].fieldText[1] = "Ort";
    endWith(All);

    EXPECT_TRUE(program->shell.finished);
    // The loaded form and article names held the full path until here; after the save only the
    // bare names remain. The checks on the files below show that the folders were still honoured.
    EXPECT_EQ(program->dataFile.dataFileName, "default.dat");
    EXPECT_EQ(program->form.formFileName, "muster.frm");
    EXPECT_EQ(program->ledger.articleFileName, "lager.art");
    // The line ends on both sides make the search match a whole line.
    EXPECT_NE(readFile(inFolder("default.dat")).find("\r\n#Artikel(1)\r\n"), std::string::npos);
    EXPECT_NE(readFile(inFolder("anders/muster.frm")).find("\r\nOrt\r\n"), std::string::npos);
    // The booking adds the unit price 2 to the balance 5. The filler cells begin with a letter, so
    // a line "7" can only be the new balance.
    EXPECT_NE(readFile(inFolder("anders/lager.art")).find("\r\n7\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(inFolder("drittes")));
    EXPECT_FALSE(fs::exists(inFolder("muster.frm")));
    EXPECT_FALSE(fs::exists(inFolder("lager.art")));
}

// A name typed without extension is saved with the extension of the dialog's
// pattern, so that the load dialog lists the file; any extension is kept.
TEST_F(FileSafetyTest, ANameWithoutExtensionIsSavedWithTheDialogsOwn) {
    struct Case {
        int dialog;
        int saveButton;
        const char* typed;
        const char* written;
    };
    // The dot in "ordner.neu/kunden" belongs to the folder, so only the part after the last
    // separator may decide whether an extension is there.
    const Case cases[] = {
        {DataDialogNumber, DataControl::Save, "adressen", "adressen.dat"},
        {DataDialogNumber, DataControl::Save, "ordner.neu/kunden", "ordner.neu/kunden.dat"},
        {DataDialogNumber, DataControl::Save, "kunden.txt", "kunden.txt"},
        {FormDialogNumber, FormControl::Save, "etiketten", "etiketten.frm"},
        {FormDialogNumber, FormControl::Save, "etiketten.alt", "etiketten.alt"},
        {ArticleDialogNumber, ArticleControl::Save, "lager", "lager.art"},
    };
    fs::create_directory(inFolder("ordner.neu"));
    startUp();
    // The form dialog is opened from the data dialog and the article dialog from the form dialog,
    // so all three must be up before the loop presses their save buttons.
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.runUntilIdle();
    for (const Case& c : cases) {
        ui.answerFileDialog(inFolder(c.typed));
        ui.pressButton(c.dialog, c.saveButton);
        ui.runUntilIdle();
        EXPECT_TRUE(fs::is_regular_file(inFolder(c.written))) << c.typed;
        // Where the name is kept as typed, the file rightly exists under it, so its absence is
        // checked only for names that were extended. The std::string makes this a comparison of
        // characters and not of pointers.
        if (std::string(c.typed) != c.written) {
            EXPECT_FALSE(fs::exists(inFolder(c.typed))) << c.typed;
        }
    }
}

// The start folder's default file stays the model's file when it was
// missing or refused at the start, after a dialog moved the current folder.
TEST_F(FileSafetyTest, ADefaultFileMissingOrRefusedAtTheStartIsProposedInTheStartFolder) {
    struct Case {
        const char* what;
        bool refused;  // else missing
    };
    const Case cases[] = {{"missing", false}, {"refused", true}};
    fs::create_directory("anders");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before left "anders" current and a saved default.dat behind. The folder has to
        // be set back first, because the names used next are relative to it.
        ASSERT_TRUE(files.setCurrentDirectory(folder.path().string()));
        fs::remove("default.dat");
        if (c.refused) {
            writeFile("default.dat", "");
            ui.answerMessageBox(1);  // "ist unvollständig"
        }
        startUp();
        // Only after the start, so that the program has already looked for its default file in the
        // start folder. From here on a proposal built from the current folder would point to
        // "anders".
        ASSERT_TRUE(files.setCurrentDirectory("anders"));
        program->records.setField(1, 1, "Anna");
        program->dataDialog().showRecord();

        ui.fileDialogs.clear();
        ui.answerFileDialog(inFolder("default.dat"));
        // A missing file leaves nothing to overwrite, so only the refused one brings up the
        // question.
        if (c.refused) {
            endWith(Data, {Yes});
        } else {
            endWith(Data);
        }
        ASSERT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, inFolder("*.dat"));
        EXPECT_EQ(ui.fileDialogs[0].proposedName, "default.dat");
        EXPECT_TRUE(program->shell.finished);
        EXPECT_EQ(readFile(inFolder("default.dat")).substr(0, 27), crlfLines({"Version 1.1", "", "", "", "", "Anna"}));
        EXPECT_TRUE(fs::is_empty(inFolder("anders")));
    }
}

TEST_F(FileSafetyTest, AFileChangedOnTheDiskSinceTheLoadIsOverwrittenOnlyOnJa) {
    writeFile("default.dat", crlfLines(dataFileLines("Version 1.1", 1, 20)));
    writeFile("default.art", articleFile());
    startUp();
    // Another program on the same folder saves in between.
    const std::string theirs = crlfLines(dataFileLines("Version 1.1", 2, 20));
    // Stands in for the other program's save; nullopt means the file was replaced without an
    // error.
    ASSERT_EQ(files.replaceFile("default.dat", theirs), std::nullopt);
    program->records.setField(1, 1, "meins");
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "meins");

    // "Alle" covers the data, the form and the articles, and the one "Nein" is enough to keep the
    // program from ending.
    endWith(All, {Nein});
    const std::string question =
        "Die Datei " + inFolder("default.dat") + u8"|wurde seit dem Laden verändert.|Trotzdem überschreiben?"_cp1252;
    // One is the exit question, the other the question about the data file.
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
    // Counted after the program's own save, which must have renewed what it remembers of the file.
    // The exit that follows may add only its own question.
    const std::size_t asked = ui.messageBoxes.size();
    endWith(Data);
    EXPECT_EQ(ui.messageBoxes.size(), asked + 1);
    EXPECT_TRUE(program->shell.finished);
}

// Another program on the same folder saved it after this one started.
TEST_F(FileSafetyTest, ADefaultFileThatAppearedSinceTheStartIsOverwrittenOnlyOnJa) {
    startUp();
    program->records.setField(1, 1, "meins");
    program->dataDialog().showRecord();
    const std::string theirs = crlfLines(dataFileLines("Version 1.1", 2, 20));
    writeFile("default.dat", theirs);

    // Nothing was loaded at the start, so the model has no name and the exit save opens a file
    // dialog before it can ask about overwriting.
    ui.answerFileDialog("default.dat");
    endWith(Data, {Nein});
    EXPECT_EQ(lastMessage().text, "Die Datei " + inFolder("default.dat") +
                                      u8"|wurde seit dem Laden verändert.|Trotzdem überschreiben?"_cp1252);
    EXPECT_EQ(readFile("default.dat"), theirs);
    EXPECT_FALSE(program->shell.finished);

    // Another name that exists was never looked at: the dialog's choice holds.
    writeFile("anders.dat", theirs);
    ui.answerFileDialog("anders.dat");
    endWith(Data);
    EXPECT_TRUE(program->shell.finished);
    EXPECT_NE(readFile("anders.dat").find("\r\nmeins\r\n"), std::string::npos);
}

TEST_F(FileSafetyTest, AValueWithALineFeedStopsTheSaveAndTheOldFileStays) {
    struct Case {
        const char* name;
        std::function<void(Program&)> spoil;
        ExitAnswer answer;
        const char* place;
    };
    const Case cases[] = {
        {"default.dat",
         [](Program& p) {
             p.records.setField(1, 2, "zwei\nZeilen");
             p.dataDialog().showRecord();
         },
         Data, "Datensatz 1, Feld 2"},
        {"default.frm", [](Program& p) { p.form.fields[1].fieldText[2] = "1\n0"; }, Form, "Zeile 27"},
        {"default.art", [](Program& p) { p.ledger.layout[1] = "x\ny"; }, Articles, "Zeile 6"},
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
        // Drops the messages of the start, so that the two counted below are the exit question and
        // the refusal.
        ui.messageBoxes.clear();
        endWith(c.answer, {1});
        ASSERT_EQ(ui.messageBoxes.size(), 2u);
        EXPECT_EQ(lastMessage().text, std::string("Die Datei|") + c.name + "|wird nicht gespeichert: der Wert in " +
                                          c.place +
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

TEST_F(FileSafetyTest, ARefusedDefaultFormOrArticleFileIsOverwrittenOnlyAfterAQuestion) {
    struct Case {
        const char* name;
        ExitAnswer answer;
        std::function<void(Program&)> fill;
    };
    const Case cases[] = {
        {"default.frm", Form, [](Program& p) { p.form.fields[3].fieldText[FieldText::PosX] = "100"; }},
        {"default.art", Articles, [](Program& p) { p.ledger.accounts[50][3] = "12.50"; }},
    };
    // Two lines are too few for the form and the article layout alike, so the same text is refused
    // as incomplete under both names.
    const std::string cut = "Version 1.1\r\nan\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.name, cut);
        ui.messageBoxes.clear();
        ui.answerMessageBox(1);  // "ist unvollständig"
        startUp();
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(lastMessage().text,
                  std::string("Die Datei|") + c.name + u8"|ist unvollständig und wurde nicht geladen."_cp1252);
        // Without a value the model would count as empty and be skipped, and neither the dialog
        // nor the question would appear.
        c.fill(*program);

        ui.fileDialogs.clear();
        ui.answerFileDialog(c.name);
        endWith(c.answer, {Nein});
        ASSERT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_EQ(ui.fileDialogs[0].proposedName, c.name);
        EXPECT_EQ(lastMessage().text, "Die Datei " + inFolder(c.name) +
                                          u8"|wurde beim Laden nicht übernommen.|Trotzdem überschreiben?"_cp1252);
        EXPECT_EQ(readFile(c.name), cut);
        EXPECT_FALSE(program->shell.finished);

        // "Alle" asks the same way; the empty models beside it ask nothing.
        ui.fileDialogs.clear();
        ui.answerFileDialog(c.name);
        endWith(All, {Yes});
        EXPECT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_TRUE(program->shell.finished);
        // The file grew, so the save did replace the two lines. It is then removed, or the next
        // pass would load it as a whole form at its start.
        EXPECT_GT(readFile(c.name).size(), cut.size());
        fs::remove(c.name);
    }
}

TEST_F(FileSafetyTest, ACancelledFileDialogChangesNothing) {
    const std::string data = crlfLines(dataFileLines("Version 1.1", 1, 20));
    writeFile("default.dat", data);
    writeFile("default.frm", crlfLines(formFileLines("Version 1.11", 25, 15)));
    writeFile("default.art", articleFile());
    fs::create_directory("bilder");
    writeFile("bilder/a.bmp", "x");
    ui.answerMessageBox(Nein);  // the form belonging to the data is loaded already
    startUp();
    const std::string startFolder = files.currentDirectory();
    // Taken after the start, whose own question about the form is thereby left out of the counts
    // below.
    const std::size_t startMessages = ui.messageBoxes.size();

    // Queues the empty answer that stands for "Abbrechen", presses the button and lets the program
    // work off the events.
    const auto press = [this](int dialog, int button) {
        ui.answerFileDialog("");
        ui.pressButton(dialog, button);
        ui.runUntilIdle();
    };
    press(DataDialogNumber, DataControl::Load);
    press(DataDialogNumber, DataControl::Save);
    ui.pressButton(DataDialogNumber, DataControl::FormDialog);
    press(FormDialogNumber, FormControl::Load);
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    press(ArticleDialogNumber, ArticleControl::Load);
    ui.answerMessageBox(1);  // "Import"
    press(DataDialogNumber, DataControl::Csv);
    ui.pressButton(DataDialogNumber, DataControl::Import);
    // Runs as a step of the event queue, behind the press that opens the import dialog, because
    // its controls cannot be filled in before it exists. It returns no event of its own.
    ui.queueStep([this]() -> std::optional<Event> {
        ui.setChecked(ImportDialogNumber, ImportControl::Pictures, true);
        ui.type(ImportDialogNumber, ImportControl::FieldNumber, "1");
        return std::nullopt;
    });
    press(ImportDialogNumber, ImportControl::Ok);

    // Loading and saving the data, loading the form, loading the articles, the CSV import and the
    // picture import make six. The one added message is the choice answered with "Import".
    EXPECT_EQ(ui.fileDialogs.size(), 6u);
    EXPECT_EQ(ui.messageBoxes.size(), startMessages + 1);
    EXPECT_EQ(files.currentDirectory(), startFolder);
    EXPECT_EQ(program->dataFile.dataFileName, "default.dat");
    EXPECT_EQ(program->form.formFileName, "default.frm");
    EXPECT_EQ(program->ledger.articleFileName, "default.art");
    EXPECT_EQ(program->records.recordCount, 1);
    EXPECT_EQ(program->records.field(1, 1), "v1.1");
    EXPECT_EQ(program->form.fields[1].fieldText[1], "t1.1");
    EXPECT_EQ(program->ledger.articles[1][1], "a1.1");

    // Each model is saved where it came from, with no question.
    endWith(All);
    EXPECT_TRUE(program->shell.finished);
    // Still six dialogs, since the cancelled ones left the models their names. The second added
    // message is the exit question.
    EXPECT_EQ(ui.fileDialogs.size(), 6u);
    EXPECT_EQ(ui.messageBoxes.size(), startMessages + 2);
    // The unchanged data come back byte for byte, and the last cell of article row 300 shows that
    // the article table was written to its end.
    EXPECT_EQ(readFile("default.dat"), data);
    EXPECT_NE(readFile("default.art").find("\r\na300.15\r\n"), std::string::npos);
}

}  // namespace
}  // namespace orv::testing
