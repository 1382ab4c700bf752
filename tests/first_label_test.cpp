#include <gtest/gtest.h>

#include <algorithm>

#include "print_fixture.h"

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
    EXPECT_EQ(textsBySheet(), (Sheets{{"text 120,120 A1"}, {"text 120,6000 B1"}, {"text 120,120 A2"},
                                           {"text 120,6000 B2"}}));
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

}  // namespace
}  // namespace orv::testing
