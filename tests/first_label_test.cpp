#include <gtest/gtest.h>

#include <algorithm>

#include "print/part_used_sheet.h"
#include "print_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using Sheets = std::vector<std::vector<std::string>>;

// A part-used sheet of 2 x 2 labels of 100 by 50 mm, the record's field 1
// at 10 mm, 10 mm on each.
class FirstLabelTest : public PrintJobTest {
protected:
    FirstLabelTest() {
        labelSheet("1000", "500", "2", "2");
        place(1, "100", "100");
    }

    PrintOutcome printFrom(int firstLabel, int copies = 1) {
        return print({PrintChoice::All, 0, 0, copies, firstLabel});
    }
};

TEST_F(FirstLabelTest, LeavesThePlacesBeforeTheFirstLabelOfTheFirstSheetEmpty) {
    struct Case {
        int firstLabel;
        Sheets sheets;
    };
    const Case cases[] = {
        {1, {{"text 120,120 A1", "text 1320,120 A2", "text 120,720 A3"}}},
        {2, {{"text 1320,120 A1", "text 120,720 A2", "text 1320,720 A3"}}},
        {3, {{"text 120,720 A1", "text 1320,720 A2"}, {"text 120,120 A3"}}},
        {4, {{"text 1320,720 A1"}, {"text 120,120 A2", "text 1320,120 A3"}}},
        // Beyond the sheet: its last place.
        {9, {{"text 1320,720 A1"}, {"text 120,120 A2", "text 1320,120 A3"}}},
        {0, {{"text 120,120 A1", "text 1320,120 A2", "text 120,720 A3"}}},
    };
    fillRecords(3);
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(printFrom(c.firstLabel), PrintOutcome::Printed);
        EXPECT_EQ(printing.offered.labelPlaces, 4);
        EXPECT_EQ(textsBySheet(), c.sheets) << "first label " << c.firstLabel;
    }
}

TEST_F(FirstLabelTest, CopiesContinueOnTheEmptyPlaces) {
    fillRecords(2);
    printFrom(4, 2);
    EXPECT_EQ(textsBySheet(),
              (Sheets{{"text 1320,720 A1"}, {"text 120,120 A2", "text 1320,120 A1", "text 120,720 A2"}}));
}

// A heading from the calibrated corner and a sheet frame at the first
// label's place: once on the part-used sheet, where a full sheet has them.
TEST_F(FirstLabelTest, PrintsPrintOnceFieldsOnceOnThePartUsedSheet) {
    fillRecords(3);
    place(20, "100", "50");
    text(20, FieldText::PrintOnce) = "an";
    text(20, FieldText::Param1) = "Kopf";
    place(40, "10", "10");
    text(40, FieldText::PrintOnce) = "ein";
    text(40, FieldText::Param2) = "1990";
    text(40, FieldText::Param3) = "990";
    printFrom(4);
    const Sheets sheets = textsBySheet();
    EXPECT_EQ(sheets, (Sheets{{"text 120,60 Kopf", "text 1320,720 A1"},
                              {"text 120,120 A2", "text 120,60 Kopf", "text 1320,120 A3"}}));
    const auto frames = sheetsOf(calls);
    for (const auto& sheet : frames) {
        EXPECT_EQ(callsOf(sheet, "rectangle"), std::vector<std::string>{"rectangle 12,12,2389,1189"});
    }
}

TEST_F(FirstLabelTest, FormsOfSeveralPagesAndListsBeginAtTheTop) {
    fillRecords(2);
    form.settings[FormSetting::CountAcross] = "1";
    form.settings[FormSetting::CountDown] = "";
    place(2, "100", "15000");
    place(3, "100", "20000");  // belongs to no page, makes the form two pages long
    printFrom(3);
    EXPECT_EQ(textsBySheet(),
              (Sheets{{"text 120,120 A1"}, {"text 120,6000 B1"}, {"text 120,120 A2"}, {"text 120,6000 B2"}}));
    EXPECT_EQ(printing.offered.labelPlaces, 1);  // nothing to choose in the dialog

    calls.clear();
    text(2, FieldText::PosY) = "";
    text(3, FieldText::PosY) = "";
    form.settings[FormSetting::ListOutput] = "an";
    form.settings[FormSetting::LineSpacing] = "50";
    printFrom(3);
    EXPECT_EQ(textsBySheet(), (Sheets{{"text 120,120 A1", "text 120,180 A2"}}));
    EXPECT_EQ(printing.offered.labelPlaces, 1);
}

// The same sheet for a form of a file, the next free place kept in the
// test's own settings.
class PartUsedSheetTest : public FirstLabelTest {
protected:
    PartUsedSheetTest() { form.formFileOrigin.path = (folder.path() / "etiketten.frm").string(); }

    PrintOutcome printNextFree() {
        PrintRequest request;
        request.nextFreeLabel = true;
        return print(request);
    }
    int kept() const { return nextFreeLabel(files, form); }

    OwnSettings settings{folder.path() / "config"};
};

TEST_F(PartUsedSheetTest, KeepsThePlaceAfterTheLastLabelOrForgetsAFullSheet) {
    struct Case {
        int firstLabel;
        int labels;
        int copies;
        int nextFree;
    };
    const Case cases[] = {
        {1, 3, 1, 4}, {1, 4, 1, 1}, {1, 8, 1, 1}, {2, 2, 1, 4},
        {2, 3, 1, 1}, {3, 4, 1, 3}, {1, 3, 2, 3}, {9, 1, 1, 1},  // beyond the sheet: its last place
    };
    for (const Case& c : cases) {
        std::filesystem::remove(settings.file());
        fillRecords(c.labels);
        ASSERT_EQ(printFrom(c.firstLabel, c.copies), PrintOutcome::Printed);
        EXPECT_EQ(kept(), c.nextFree) << "from " << c.firstLabel << ", " << c.labels << " labels";
        // A full sheet leaves nothing to keep.
        EXPECT_EQ(std::filesystem::exists(settings.file()), c.nextFree > 1) << "from " << c.firstLabel;
    }
}

TEST_F(PartUsedSheetTest, TheNextPrintIsOfferedAndBeginsAtTheKeptPlace) {
    fillRecords(3);
    printFrom(1);
    EXPECT_EQ(readFile(settings.file()), "[part-used sheets]\n" + form.formFileOrigin.path + "=2x2 1000x500 0x0;4\n");

    calls.clear();
    ASSERT_EQ(printNextFree(), PrintOutcome::Printed);
    EXPECT_EQ(printing.offered.nextFreeLabel, 4);
    EXPECT_EQ(printing.offered.labelColumns, 2);
    EXPECT_EQ(textsBySheet(), (Sheets{{"text 1320,720 A1"}, {"text 120,120 A2", "text 1320,120 A3"}}));
    EXPECT_EQ(kept(), 3);

    // A print from place 1 that fills whole sheets: a new sheet next time.
    fillRecords(4);
    printFrom(1);
    EXPECT_EQ(kept(), 1);
    EXPECT_EQ(readFile(settings.file()), "[part-used sheets]\n");
    calls.clear();
    printNextFree();
    EXPECT_EQ(printing.offered.nextFreeLabel, 1);
    EXPECT_EQ(textsBySheet().front().front(), "text 120,120 A1");
}

TEST_F(PartUsedSheetTest, TheKeptPlaceBelongsToTheFormsFileAndGrid) {
    std::filesystem::create_directories(folder.path() / "config" / "orvanti");
    writeFile(settings.file(), "[drives]\nA=/media/a\n");
    fillRecords(2);
    printFrom(2);
    ASSERT_EQ(kept(), 4);

    form.settings[FormSetting::CountDown] = "3";
    EXPECT_EQ(kept(), 1) << "a changed grid";
    form.settings[FormSetting::CountDown] = "2";
    const std::string path = form.formFileOrigin.path;
    form.formFileOrigin.path = (folder.path() / "andere.frm").string();
    EXPECT_EQ(kept(), 1) << "another form";
    form.formFileOrigin.path = path;
    EXPECT_EQ(kept(), 4);

    // A print with the changed grid keeps its own place in place of the other.
    form.settings[FormSetting::CountDown] = "3";
    printFrom(1);
    EXPECT_EQ(kept(), 3);
    form.settings[FormSetting::CountDown] = "2";
    EXPECT_EQ(kept(), 1);
    EXPECT_EQ(readFile(settings.file()),
              "[drives]\nA=/media/a\n\n[part-used sheets]\n" + path + "=2x3 1000x500 0x0;3\n");
}

TEST_F(PartUsedSheetTest, NothingIsKeptWithoutAFileOrALabelGrid) {
    fillRecords(3);
    form.formFileOrigin.path.clear();
    printFrom(1);
    EXPECT_FALSE(std::filesystem::exists(settings.file()));

    form.formFileOrigin.path = (folder.path() / "liste.frm").string();
    form.settings[FormSetting::ListOutput] = "an";
    form.settings[FormSetting::LineSpacing] = "50";
    printFrom(1);
    EXPECT_FALSE(std::filesystem::exists(settings.file()));
}

TEST_F(PartUsedSheetTest, AFailedPrintKeepsThePlaceAndAnUnwritableSettingsFileIsTold) {
    fillRecords(3);
    printFrom(1);
    printing.failWrite = true;
    ui.answerMessageBox(1);
    EXPECT_EQ(printFrom(2), PrintOutcome::DeviceFailed);
    EXPECT_EQ(kept(), 4);

    // A file where the settings' folder belongs.
    printing.failWrite = false;
    const OwnSettings blocked(folder.path() / "etiketten.frm");
    writeFile(folder.path() / "etiketten.frm", "");
    ui.messageBoxes.clear();
    ui.answerMessageBox(1);
    EXPECT_EQ(printFrom(1), PrintOutcome::Printed);
    ASSERT_EQ(ui.messageBoxes.size(), 1U);
    EXPECT_TRUE(ui.messageBoxes.front().text.starts_with(
        u8"Das nächste freie Etikett des Bogens konnte nicht gespeichert werden:|"_cp1252));
}

// Within a run the print dialog opens with what was confirmed last; a
// cancelled dialog changes nothing.
TEST_F(PartUsedSheetTest, TheDialogIsOfferedWhatWasChosenLast) {
    fillRecords(3);
    printFrom(1);
    EXPECT_FALSE(printing.offered.lastRequest);
    printing.answer = PrintRequest{PrintChoice::All, 0, 0, 3, 2, false};
    printing.answerOutput = PrintOutput{"", "/tmp/etiketten.pdf"};
    engine.printForm();
    printing.confirm = false;
    printing.answer = PrintRequest{};
    printing.answerOutput = PrintOutput{"Buero", ""};
    engine.printForm();
    engine.printForm();
    ASSERT_TRUE(printing.offered.lastRequest);
    EXPECT_EQ(printing.offered.lastRequest->copies, 3);
    // Nine labels from place 2 used the places up to 2 of the third sheet.
    EXPECT_EQ(printing.offered.lastRequest->firstLabel, 3);
    EXPECT_FALSE(printing.offered.lastRequest->nextFreeLabel);
    EXPECT_EQ(printing.offered.lastOutput.pdfFile, "/tmp/etiketten.pdf");
    EXPECT_EQ(printing.offered.lastOutput.printer, "");
}

// A place chosen by hand is used by the print: the dialog does not offer it
// again for a new sheet, nor for the sheet of another form.
TEST_F(PartUsedSheetTest, APlaceChosenByHandIsNotOfferedAgainOnceUsed) {
    fillRecords(3);
    printFrom(2);  // places 2 to 4: the sheet is full
    ASSERT_EQ(kept(), 1);
    printing.confirm = false;
    engine.printForm();
    ASSERT_TRUE(printing.offered.lastRequest);
    EXPECT_EQ(printing.offered.lastRequest->firstLabel, 1) << "a new sheet";

    printing.confirm = true;
    fillRecords(1);
    printFrom(2);  // place 2 used, 3 free
    form.formFileOrigin.path = (folder.path() / "andere.frm").string();
    printing.confirm = false;
    engine.printForm();
    EXPECT_EQ(printing.offered.lastRequest->firstLabel, 1) << "another form";
    form.settings[FormSetting::CountDown] = "3";
    form.formFileOrigin.path = (folder.path() / "etiketten.frm").string();
    engine.printForm();
    EXPECT_EQ(printing.offered.lastRequest->firstLabel, 1) << "another grid";
    form.settings[FormSetting::CountDown] = "2";
    engine.printForm();
    EXPECT_EQ(printing.offered.lastRequest->firstLabel, 3) << "the same sheet";
}

}  // namespace
}  // namespace orv::testing
