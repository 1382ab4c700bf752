/*
 * Checks how long file names become 8.3 names, how masks match them, how a drive's directory is
 * read into a record, and how a folder of pictures or sounds becomes records. The name tests call
 * the functions directly, while the two fixtures make real folders in the test's own directory and
 * work the program through its buttons. Answers to message boxes and file dialogs are queued
 * before the run, since the boxes open while it is going on. A listing ends up as one text in
 * field 20 of the current record, and an imported file as a reference in the field the user names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "program_fixture.h"
#include "records/short_name.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

TEST(ShortNameTest, NamesAsTheDiskettesDirectoryGivesThem) {
    struct Case {
        const char* name;
        const char* shortName;
    };
    // A name that fits 8.3 is merely put in capitals. Anything dropped, cut or replaced brings a
    // tail: the blank in "Meine Datei", the fourth letter of "html", the first dot of "a.b.c", the
    // plus sign that becomes "_". The bytes FC and DC are the small and capital u umlaut in
    // Windows-1252.
    const Case table[] = {
        {"readme.txt", "README.TXT"}, {"Meine Datei.txt", "MEINED~1.TXT"},
        {"brief", "BRIEF"},           {"rechnung.html", "RECHNU~1.HTM"},
        {"a.b.c", "AB~1.C"},          {"m\xFCller.doc", "M\xDCLLER.DOC"},
        {"verylongname", "VERYLO~1"}, {"x+y.txt", "X_Y~1.TXT"},
    };
    // A new ShortNames for each case, so that no tail is taken yet and the first one is ~1.
    for (const Case& c : table) EXPECT_EQ(ShortNames().of(c.name), c.shortName) << c.name;
    // One object stands for one folder and remembers the names it gave: both reports shorten to
    // JAHRES, so the second gets ~2.
    ShortNames folder;
    EXPECT_EQ(folder.of("Jahresbericht 1.doc"), "JAHRES~1.DOC");
    EXPECT_EQ(folder.of("Jahresbericht 2.doc"), "JAHRES~2.DOC");

    EXPECT_TRUE(matchesPattern("README.TXT", "*.txt"));
    // "*.*" also matches a name that has no dot, whereas "*.TXT" needs the extension.
    EXPECT_TRUE(matchesPattern("BRIEF", "*.*"));
    EXPECT_FALSE(matchesPattern("BRIEF", "*.TXT"));
    EXPECT_FALSE(matchesPattern("README.TXT", "*.JPEG"));
}

// A folder's names in the order it lists them: each gets the lowest tail
// its six characters and extension have free, whatever took the others.
TEST(ShortNameTest, TailsAreTheLowestFreeInTheFolder) {
    ShortNames folder;
    // The order matters. "meined~2.txt" takes tail 2 by itself, so the next long name gets 3. The
    // .doc name starts again at 1, because tails are counted per extension. With 6 taken early,
    // the following names get 5 and then 7.
    const std::pair<const char*, const char*> listed[] = {
        {"Meine Datei 1.txt", "MEINED~1.TXT"},
        {"meined~2.txt", "MEINED~2.TXT"},  // fits as it is
        {"Meine Datei 3.txt", "MEINED~3.TXT"},
        {"Meinedatei.txt", "MEINED~4.TXT"},  // the same six characters
        {"Meine Datei 4.doc", "MEINED~1.DOC"},
        {"meined~6.txt", "MEINED~6.TXT"},
        {"Meine Datei 5.txt", "MEINED~5.TXT"},
        {"Meine Datei 7.txt", "MEINED~7.TXT"},
        {"ab.text", "AB~1.TEX"},
        {"ab.texte", "AB~2.TEX"},
    };
    for (const auto& [name, shortName] : listed) EXPECT_EQ(folder.of(name), shortName) << name;
    // Takes tails 8 and 9. The same name passed twice gets a new tail each time, as of() treats
    // every call as another entry of the folder.
    for (int n = 8; n <= 9; ++n) folder.of("Meine Datei x.txt");
    // A tail of two digits leaves room for five letters instead of six, so that the base keeps its
    // eight characters.
    EXPECT_EQ(folder.of("Meine Datei 10.txt"), "MEINE~10.TXT");

    // Many names alike, as a folder made to hurt holds them.
    ShortNames alike;
    // With 200 letters in front of the number and 40 in the extension, all these names shorten to
    // the same letters and differ in nothing but the tail. Trying the tails from ~1 upwards for
    // each name would take about two million tries.
    const std::string longBase(200, 'a');
    std::set<std::string> given;
    std::string last;
    for (int n = 1; n <= 2000; ++n) {
        last = alike.of(longBase + std::to_string(n) + "." + std::string(40, 'a'));
        given.insert(last);
    }
    // The set drops duplicates, so a size of 2000 shows that no short name was given twice.
    EXPECT_EQ(given.size(), 2000u);
    // The tail ~2000 takes five of the eight places and leaves three letters.
    EXPECT_EQ(last, "AAA~2000.AAA");
}

// A form can hold a mask of hundreds of stars; each costs no more than one.
TEST(ShortNameTest, MasksMatchInTimeWhateverTheirStars) {
    const std::string stars(250, '*');
    // In "R*D*E.T?T" the first star covers "EA", the second "M", and the question mark "X". The
    // masks that fail at their last character are the costly ones for a matcher that tries every
    // way of sharing the name among the stars. A mask without stars must cover the whole name, so
    // "README.TX" fails.
    const std::pair<std::string, bool> cases[] = {
        {"*." + stars, true},
        {stars + "." + stars + "X", false},
        {"*?*?*?*?*?*?*?*?*?*?*?*?*?", false},  // more characters than the name has
        {"R*D*E.T?T", true},
        {"R*D*E.T?X", false},
        {"*ME.*", true},
        {"**.**", true},
        {"README.TX", false},
    };
    for (const auto& [mask, matches] : cases) EXPECT_EQ(matchesPattern("README.TXT", mask), matches) << mask;
}

// Gives drive A a folder with five files and a subfolder and leaves drive B without one. The base
// class is constructed first, so its folder is there when the relative paths are used. The names
// mix capitals and small letters, and ".versteckt" is there to be left out of the listing.
class DirectoryReadingTest : public ProgramTest {
protected:
    DirectoryReadingTest() {
        std::filesystem::create_directory("diskette");
        for (const char* name : {"readme.txt", "Brief.DOC", "notiz.txt", ".versteckt", "bild.bmp"}) {
            writeFile(std::filesystem::path("diskette") / name, "x");
        }
        std::filesystem::create_directory("diskette/fotos");
        // The drive is found through the environment, which belongs to the whole process; the
        // destructor removes the variable again, or later tests would still see a drive A. setenv
        // copies the text, so the temporary path may end with the statement.
        setenv("ORVANTI_DRIVE_A", (folder.path() / "diskette").c_str(), 1);
        unsetenv("ORVANTI_DRIVE_B");
    }
    ~DirectoryReadingTest() override { unsetenv("ORVANTI_DRIVE_A"); }

    // The three masks are parameters 2 to 4 of form field 69 and are applied in this order.
    void masks(const char* first, const char* second, const char* third) {
        program.form.fields[69].fieldText[FieldText::Param2] = first;
        program.form.fields[69].fieldText[FieldText::Param3] = second;
        program.form.fields[69].fieldText[FieldText::Param4] = third;
    }

    // The answer is the number of the button in " A | B |Abbruch", counted from 1. It meets the
    // drive question if field 20 is empty; with a listing already there, the question about
    // reading a new one comes first.
    void readDrive(int answer) {
        ui.pressButton(DataDialogNumber, DataControl::Directory);
        ui.answerMessageBox(answer);
        ui.runUntilIdle();
    }

    const std::string& listing() const { return program.records.field(program.records.currentRecord, 20); }
};

TEST_F(DirectoryReadingTest, EmptyMasksListEveryVisibleEntryOnceIn83Form) {
    masks("", "", "");
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "typed and kept");
    readDrive(1);
    // The order follows the names on disk, not the short ones: "Brief.DOC" comes before "bild.bmp"
    // because a capital B has a lower code than a small one. Subfolders are listed too, and each
    // entry ends with a carriage return.
    EXPECT_EQ(listing(), "BRIEF.DOC\rBILD.BMP\rFOTOS\rNOTIZ.TXT\rREADME.TXT\r");
    EXPECT_EQ(ui.messageBoxes[0].text, "Welches Laufwerk?");
    EXPECT_EQ(ui.messageBoxes[0].buttons, " A | B |Abbruch");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "typed and kept");  // the rows are not refreshed
    ASSERT_TRUE(ui.windowOpen(RecordTextWindowNumber));
    const FakeWindow& window = ui.windows.at(RecordTextWindowNumber);
    EXPECT_EQ(window.def.title, "Direktory");
    ASSERT_EQ(window.texts.size(), 5u);
    EXPECT_EQ(window.texts[4].text, "README.TXT");
    EXPECT_EQ(window.texts[4].y, 4 * FakeUi::FakeLineHeight);
}

TEST_F(DirectoryReadingTest, AListingReadIntoAStoreWithoutRecordsMakesRecordOne) {
    // Both counts and the old field text have to be cleared. Text left in field 20 would bring up
    // the question about a new listing instead of the one about the drive.
    program.records.recordCount = 0;
    program.records.visibleCount = 0;
    program.records.setField(1, 20, "");
    masks("TXT", "", "");
    readDrive(1);
    EXPECT_EQ(program.records.recordCount, 1);
    EXPECT_EQ(program.records.visibleCount, 1);
    EXPECT_EQ(program.records.field(1, 20), "NOTIZ.TXT\rREADME.TXT\r");
}

TEST_F(DirectoryReadingTest, MasksAppendTheirEntriesInTurn) {
    masks("TXT", "doc", "");
    readDrive(1);
    // A bare "TXT" works as an extension, and "doc" in small letters finds BRIEF.DOC. The result
    // is not sorted as a whole: the matches of the second mask follow those of the first.
    EXPECT_EQ(listing(), "NOTIZ.TXT\rREADME.TXT\rBRIEF.DOC\r");

    program.records.setField(1, 20, "");
    masks("JPEG", "BMP", "");
    readDrive(1);
    // "JPEG" as first mask lists everything, just as an empty one does. "BMP" then adds its match
    // although it is already there, so BILD.BMP appears twice.
    EXPECT_EQ(listing(), "BRIEF.DOC\rBILD.BMP\rFOTOS\rNOTIZ.TXT\rREADME.TXT\rBILD.BMP\r");
}

TEST_F(DirectoryReadingTest, AnExistingListingIsShownAndKeptOnNein) {
    program.records.setField(1, 20, "ALT.TXT\r");
    ui.pressButton(DataDialogNumber, DataControl::Directory);
    // Button 2 is "Nein". The old listing was on show during the question, so refusing must close
    // its window as the last step and leave the field alone.
    ui.answerMessageBox(2);
    ui.runUntilIdle();
    EXPECT_EQ(ui.messageBoxes[0].text, "Wollen Sie ein neues Direktory einlesen?");
    EXPECT_EQ(listing(), "ALT.TXT\r");
    EXPECT_FALSE(ui.windowOpen(RecordTextWindowNumber));
    EXPECT_EQ(ui.log.end()[-1], loggedCall("closeWindow", RecordTextWindowNumber));
}

TEST_F(DirectoryReadingTest, ADriveWithoutAFolderIsReportedAndChangesNothing) {
    program.records.setField(1, 20, "");
    // Queued ahead of the answer inside readDrive, so the drive question gets 2 for B, and the 1
    // then closes the report about the drive.
    ui.answerMessageBox(2);  // B is not set
    readDrive(1);
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_NE(ui.messageBoxes[1].text.find("Laufwerk B"), std::string::npos);
    EXPECT_EQ(listing(), "");

    ui.pressButton(DataDialogNumber, DataControl::Directory);
    ui.answerMessageBox(3);  // Abbruch
    ui.runUntilIdle();
    // Two boxes from the first attempt and one drive question now. After "Abbruch" nothing more is
    // reported.
    EXPECT_EQ(ui.messageBoxes.size(), 3u);
}

TEST_F(DirectoryReadingTest, TheWindowShowsTheCurrentRecordWhenRedrawnAndClosesOnRequest) {
    masks("", "", "");
    readDrive(1);
    // The listing read before had five lines. Record 2 gets a single one, so the redraw shows
    // whether the window follows the current record or keeps its old text.
    fillRecords(2);
    program.records.setField(2, 20, "NEU.TXT\r");
    showPosition(2);
    ui.queueEvent({EventKind::Redraw, WindowRef::window(RecordTextWindowNumber), 0, ControlUse::None, {0, 0}, 0});
    ui.runUntilIdle();
    ASSERT_EQ(ui.windows.at(RecordTextWindowNumber).texts.size(), 1u);
    EXPECT_EQ(ui.windows.at(RecordTextWindowNumber).texts[0].text, "NEU.TXT");

    ui.requestClose(WindowRef::window(RecordTextWindowNumber));
    ui.runUntilIdle();
    EXPECT_FALSE(program.directoryReading().directoryWindowOpen());
}

// Three pictures with mixed capitals, a sound and a text file: a picture import must take three of
// the five. The capital B also shows the order, as it sorts before the small letters.
class MediaImportTest : public ProgramTest {
protected:
    MediaImportTest() {
        std::filesystem::create_directory("bilder");
        for (const char* name : {"a.bmp", "B.BMP", "c.bmp", "ton.wav", "x.txt"}) {
            writeFile(std::filesystem::path("bilder") / name, "x");
        }
    }

    // Works the import dialog once. A kindButton of 0 leaves picture or sound unchosen. An empty
    // chosen queues no answer for the file dialog, for imports that must stop before it opens.
    void import(int kindButton, const std::string& fieldNumber, const std::string& chosen = "") {
        ui.pressButton(DataDialogNumber, DataControl::Import);
        // The dialog's controls do not exist until the press above has been handled, so filling
        // them in is queued as a step of its own. It returns no event, as the typing itself is all
        // it has to do.
        ui.queueStep([this, kindButton, fieldNumber]() -> std::optional<Event> {
            if (kindButton) ui.setChecked(ImportDialogNumber, kindButton, true);
            ui.type(ImportDialogNumber, ImportControl::FieldNumber, fieldNumber);
            return std::nullopt;
        });
        ui.pressButton(ImportDialogNumber, ImportControl::Ok);
        if (!chosen.empty()) ui.answerFileDialog(chosen);
        ui.runUntilIdle();
    }

    std::string picture(const char* name) const { return "#Bild " + (folder.path() / "bilder").string() + "/" + name; }
};

TEST_F(MediaImportTest, PicturesOfAFolderBecomeRecordsStartingWithTheOnlyOne) {
    // Puts text in field 1 while target field 2 stays empty. The only record can therefore take
    // the first picture, and three pictures need two new records: 1 + 2 = 3.
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "Urlaub");
    const std::string before = files.currentDirectory();
    import(ImportControl::Pictures, "2.7", (folder.path() / "bilder" / "a.bmp").string());
    EXPECT_EQ(ui.dialogs.count(ImportDialogNumber), 0u);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.BMP");
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(program.records.recordCount, 3);
    // The "2.7" typed as field number counts as 2. The chosen a.bmp merely names the folder, so
    // B.BMP is imported as well and, sorting first, goes into record 1.
    EXPECT_EQ(program.records.field(1, 2), picture("B.BMP"));
    EXPECT_EQ(program.records.field(1, 1), "Urlaub");
    EXPECT_EQ(program.records.field(2, 2), picture("a.bmp"));
    EXPECT_EQ(program.records.field(3, 2), picture("c.bmp"));
    EXPECT_EQ(program.records.visibleCount, 3);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 3");
    EXPECT_EQ(files.currentDirectory(), before);
}

TEST_F(MediaImportTest, AValueTypedIntoTheTargetFieldIsNotOverwritten) {
    ui.type(DataDialogNumber, DataControl::rowEdit(2), "mein Bild");
    import(ImportControl::Pictures, "2", (folder.path() / "bilder").string());
    EXPECT_EQ(program.records.field(1, 2), "mein Bild");
    // Record 1 cannot take a picture because its field 2 is filled, so all three get new records:
    // 1 + 3 = 4.
    EXPECT_EQ(program.records.recordCount, 4);
    EXPECT_EQ(program.records.field(4, 2), picture("c.bmp"));
}

TEST_F(MediaImportTest, NothingHappensWithoutKindFieldOrMatches) {
    import(0, "2");
    import(ImportControl::Sounds, "0");
    import(ImportControl::Sounds, "20");
    // None of the three calls got as far as the file dialog: the first had no kind, and the others
    // named fields 0 and 20, which lie outside the allowed range of 1 to 19.
    EXPECT_TRUE(ui.fileDialogs.empty());
    std::filesystem::create_directory("leer");
    import(ImportControl::Sounds, "3", (folder.path() / "leer").string());
    // This import did reach the file dialog, but the folder has no sounds; that leaves the store
    // as it was and shows no message.
    EXPECT_EQ(program.records.recordCount, 1);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(MediaImportTest, TheFieldNumberIsCheckedAsTheWholeNumberItGives) {
    struct Case {
        const char* typed;
        int field;  // 0: nothing is imported
    };
    // Fractions are cut off, so "19.9" is field 19 and "0.5" is 0 and refused. "1e308" is far
    // beyond an int, and converting such a double is undefined in C++, so the range has to be
    // checked before the conversion.
    const Case cases[] = {{"0", 0}, {"0.5", 0}, {"-1", 0}, {"19.9", 19}, {"20", 0}, {"1e308", 0}, {"abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The import of an earlier case leaves pictures in the store, so each case starts from one
        // fresh record.
        program.records.records.fill(DataRecord{});
        fillRecords(1);
        ui.fileDialogs.clear();
        ui.type(DataDialogNumber, DataControl::rowEdit(1), "getippt");
        import(ImportControl::Pictures, c.typed, c.field ? (folder.path() / "bilder").string() : "");
        EXPECT_EQ(program.records.field(1, 1), "getippt");
        EXPECT_EQ(ui.fileDialogs.size(), c.field ? 1u : 0u);
        EXPECT_EQ(program.records.recordCount, c.field ? 3 : 1);
        if (c.field) {
            EXPECT_EQ(program.records.field(3, c.field), picture("c.bmp"));
        }
    }
}

TEST_F(MediaImportTest, NamesWithALineBreakOrForeignCharactersAreSkippedAndCountedOnce) {
    // The first name holds a line feed, the second a carriage return, and the third has letters
    // that Windows-1252 lacks. The literals are split because a "c" or "d" right after a hex
    // escape would be read as part of it.
    for (const char* name : {"zeilen\numbruch.bmp",
                             "wagen\rr\xC3\xBC"
                             "ck.bmp",
                             "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA.bmp"}) {
        writeFile(std::filesystem::path("bilder") / name, "x");
    }
    writeFile(std::filesystem::path("bilder") / "M\xC3\xBCller.bmp", "x");  // held in Windows-1252
    ui.answerMessageBox(1);
    import(ImportControl::Pictures, "1", (folder.path() / "bilder").string());
    // Four names remain, in the order B.BMP, the one with the umlaut, a.bmp, c.bmp. The first goes
    // into the empty record 1, so the umlaut name is in record 2 and c.bmp in record 4.
    EXPECT_EQ(program.records.recordCount, 4);
    EXPECT_EQ(program.records.field(4, 1), picture("c.bmp"));
    EXPECT_EQ(program.records.field(2, 1), picture("M\xFCller.bmp"));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, cp1252(u8"Nicht importiert: 3 Dateinamen mit Zeilenumbruch oder mit Zeichen,"
                                              u8"|die das Programm nicht darstellen kann."));
}

TEST_F(MediaImportTest, AFolderWhoseNameHoldsALineBreakGivesNoReference) {
    const std::filesystem::path broken = folder.path() / "im\npfad";
    std::filesystem::create_directory(broken);
    for (const char* name : {"a.bmp", "b.bmp"}) writeFile(broken / name, "x");
    ui.answerMessageBox(1);
    import(ImportControl::Pictures, "1", (broken / "a.bmp").string());
    // A reference holds the full path, so the line break in the folder's name spoils both files
    // although their own names are fine. Record 1 stays empty.
    EXPECT_EQ(program.records.recordCount, 1);
    EXPECT_EQ(program.records.field(1, 1), "");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, cp1252(u8"Nicht importiert: 2 Dateinamen mit Zeilenumbruch oder mit Zeichen,"
                                              u8"|die das Programm nicht darstellen kann."));
}

TEST_F(MediaImportTest, AFullStoreTakesWhatFits) {
    // The store holds 1000 records, so two places are left for three pictures: B.BMP takes 999,
    // a.bmp takes 1000, and c.bmp finds no room.
    fillRecords(998);
    import(ImportControl::Pictures, "1", (folder.path() / "bilder" / "a.bmp").string());
    EXPECT_EQ(program.records.recordCount, 1000);
    EXPECT_EQ(program.records.field(1000, 1), picture("a.bmp"));
}

}  // namespace
}  // namespace orv::testing
