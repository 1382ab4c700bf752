#include <gtest/gtest.h>

#include <stdlib.h>

#include "form/form_controls.h"
#include "program_fixture.h"
#include "records/data_controls.h"
#include "sheet_catalogue_fixture.h"
#include "sheets/sheet_controls.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// The fixture catalogue in a folder that ORVANTI_SHEETS names while the
// program runs: it is made before the program, and goes after it.
class FixtureCatalogue {
protected:
    FixtureCatalogue() {
        writeFile(catalogue.path() / "paper-sizes.xml", FixturePaperSizes);
        writeFile(catalogue.path() / "test-templates.xml", FixtureTemplates);
        setenv("ORVANTI_SHEETS", catalogue.path().c_str(), 1);
    }
    ~FixtureCatalogue() { unsetenv("ORVANTI_SHEETS"); }

    TemporaryFolder catalogue;
};

class SheetDialogTest : public FixtureCatalogue, public ProgramTest {
protected:
    SheetDialogTest() {
        ui.pressButton(DataDialogNumber, DataControl::FormDialog);
        ui.runUntilIdle();
    }

    const std::string& formShows(int id) const { return ui.control(FormDialogNumber, id).def.text; }
    const std::vector<std::string>& listed() const { return ui.control(SheetDialogNumber, SheetControl::List).rows; }

    void openList() {
        ui.pressButton(FormDialogNumber, FormControl::SheetChoice);
        ui.runUntilIdle();
        ASSERT_TRUE(ui.dialogExists(SheetDialogNumber));
    }
    void search(const std::string& text) {
        ui.typeLater(SheetDialogNumber, SheetControl::Search, text);
        ui.runUntilIdle();
    }
};

// The sheet's settings: the start point, the label size, the counts and the gaps.
const std::pair<int, const char*> Testmark100Shown[] = {
    {FormSetting::StartX, "72"},       {FormSetting::StartY, "151"},    {FormSetting::LabelWidth, "635"},
    {FormSetting::LabelHeight, "381"}, {FormSetting::CountAcross, "3"}, {FormSetting::CountDown, "7"},
    {FormSetting::GapAcross, "25"},    {FormSetting::GapDown, "0"},
};

TEST_F(SheetDialogTest, TheChosenSheetFillsTheFormAndNothingElse) {
    openList();
    // Typed into the form dialog while the list is open: it stays.
    ui.type(FormDialogNumber, FormControl::settingEdit(FormSetting::CalibrationX), "12");
    ui.type(FormDialogNumber, FormControl::Designation, "Name");
    EXPECT_EQ(ui.dialogs.at(SheetDialogNumber).def.title, "Etikettenvorlagen");
    EXPECT_EQ(listed().size(), 9u + 20u);
    search("testmark 10");
    ASSERT_EQ(listed().size(), 3u);
    EXPECT_EQ(listed()[0], u8"Testmark 100 — 63.5 × 38.1 mm, 3 × 7, A4 — Address Labels"_cp1252);
    EXPECT_EQ(ui.control(SheetDialogNumber, SheetControl::Count).def.text, "3 von 29 Vorlagen");
    // "Vorlage..." stored the form dialog, as its every button does.
    const FormModel before = program.form;

    ui.pressButton(SheetDialogNumber, SheetControl::Take);  // the first row is selected
    ui.runUntilIdle();

    EXPECT_FALSE(ui.dialogExists(SheetDialogNumber));
    for (const auto& [setting, text] : Testmark100Shown) {
        EXPECT_EQ(formShows(FormControl::settingEdit(setting)), text) << setting;
    }
    EXPECT_EQ(formShows(FormControl::settingEdit(FormSetting::CalibrationX)), "12");
    EXPECT_EQ(formShows(FormControl::Designation), "Name");
    // Beside what the user typed, only the sheet's eight settings changed.
    FormModel expected = before;
    expected.settings[FormSetting::CalibrationX] = "12";
    expected.fields[1].fieldText[FieldText::Designation] = "Name";
    for (const auto& [setting, text] : Testmark100Shown) expected.settings[setting] = text;
    EXPECT_EQ(program.form, expected);
}

TEST_F(SheetDialogTest, ADoubleClickChoosesTheRowUnderIt) {
    openList();
    search("SMALL");
    ASSERT_EQ(listed().size(), 1u);
    search("");
    ASSERT_EQ(listed().size(), 29u);
    ui.chooseRowLater(SheetDialogNumber, SheetControl::List, 2);  // sorted: Rollmark R-62, then Testmark 100
    ui.runUntilIdle();
    EXPECT_FALSE(ui.dialogExists(SheetDialogNumber));
    EXPECT_EQ(formShows(206), "635");
    EXPECT_EQ(program.form.setting(FormSetting::LabelWidth), "635");
}

// A size is found however the sign is typed, with or without blanks.
TEST_F(SheetDialogTest, TheSizeIsFoundWithAnyTimesSign) {
    openList();
    search(u8"63.5 × 38.1"_cp1252);
    const std::vector<std::string> found = listed();
    ASSERT_FALSE(found.empty());
    for (const char* typed : {"63.5 x 38.1", "63.5x38.1", "63.5 X 38.1", "63.5*38.1", "63.5 x", "63.5 "}) {
        search(typed);
        EXPECT_EQ(listed(), found) << typed;
    }
    search("Testmark x");
    EXPECT_TRUE(listed().empty());
}

// Refining the search keeps the user's choice while it is still listed.
TEST_F(SheetDialogTest, TheSelectedSheetStaysSelectedWhileItIsListed) {
    openList();
    search("testmark 10");
    ASSERT_EQ(listed().size(), 3u);
    ui.selectRowLater(SheetDialogNumber, SheetControl::List, 3);
    ui.runUntilIdle();
    const std::string chosen = listed()[2];
    search("Testmark 10");
    EXPECT_EQ(listed()[static_cast<std::size_t>(ui.selectedListRow(SheetDialogNumber, SheetControl::List) - 1)],
              chosen);
    search("no such sheet");
    search("testmark 10");
    EXPECT_EQ(ui.selectedListRow(SheetDialogNumber, SheetControl::List), 1);
}

TEST_F(SheetDialogTest, CancelClosingOrNothingFoundLeaveTheFormAsItWas) {
    openList();
    const FormModel before = program.form;
    search("no such sheet");
    EXPECT_TRUE(listed().empty());
    ui.pressButton(SheetDialogNumber, SheetControl::Take);
    ui.runUntilIdle();
    EXPECT_TRUE(ui.dialogExists(SheetDialogNumber)) << "nothing to take: the list stays open";
    ui.pressButton(SheetDialogNumber, SheetControl::Cancel);
    ui.runUntilIdle();
    EXPECT_FALSE(ui.dialogExists(SheetDialogNumber));

    openList();
    ui.requestClose(WindowRef::dialog(SheetDialogNumber));
    ui.runUntilIdle();
    EXPECT_FALSE(ui.dialogExists(SheetDialogNumber));
    EXPECT_EQ(program.form, before);
}

// Files of the catalogue that could not be taken are told of once a run,
// the first time the list opens; the list shows the sheets of the others.
TEST_F(SheetDialogTest, PassedOverCatalogueFilesAreToldOnce) {
    writeFile(catalogue.path() / "broken-templates.xml", "<Glabels-templates>");
    ui.answerMessageBox(1);
    openList();
    EXPECT_EQ(listed().size(), 9u + 20u);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Eine Datei des Vorlagenkatalogs wurde übergangen: "_cp1252 +
                  (catalogue.path() / "broken-templates.xml").string() +
                  ": Das XML ist in Zeile 1 fehlerhaft (das Dokument endet vor dem Ende seines Wurzelelements).");
    ui.pressButton(SheetDialogNumber, SheetControl::Cancel);
    ui.runUntilIdle();
    openList();
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
}

}  // namespace
}  // namespace orv::testing
