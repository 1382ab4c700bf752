/*
 * Drives a field text such as #Artikel(12*3+7) through drawField and compares the canvas calls
 * left in the log. Columns and line step come from ledger.layout, names and prices from
 * ledger.articles. The sum of the lines lands in state.fieldValue, where a later #Summe finds it.
 */
#include <gtest/gtest.h>

#include "fields/placeholders.h"
#include "print/field_drawing.h"
#include "print_fixture.h"

namespace orv::testing {
namespace {

using Lines = std::vector<std::string>;

// Articles 12 and 7 with their columns at 10, 25, 35, 40 and 75 mm and
// lines 5 mm apart.
class ArticleLineTest : public FieldTest {
protected:
    ArticleLineTest() {
        article(1, "12", "Schraube", "0.5", "100");
        article(2, "7", "Mutter", "0.25", "40");
        // Layout fields count from 1 and hold tenths of a millimetre: five columns, then the line
        // step of 50, which is 60 pixels at 1.2.
        const char* columns[] = {"100", "250", "350", "400", "750", "50"};
        for (int k = 1; k <= 6; ++k) ledger.layout[k] = columns[k - 1];
    }

    void article(int row, const char* number, const char* name, const char* price, const char* stock) {
        Article& a = ledger.articles[row];
        a[ArticleField::ArticleNumber] = number;
        a[ArticleField::ArticleName] = name;
        a[ArticleField::UnitPrice] = price;
        a[ArticleField::Stock] = stock;
    }

    void printField(const std::string& value) {
        records.setField(1, 1, value);
        // Only the height of this point shows in the printed lines; x comes from the layout's
        // columns, not from 500.
        drawField(context, FieldCopy{1}, DevicePoint{500, 240});
    }
};

TEST_F(ArticleLineTest, PrintsOneLinePerItemInTheLayoutsColumns) {
    const Ledger before = ledger;
    printField("Lieferung: #Artikel(12*3+7) danke");

    EXPECT_EQ(callsOf(calls, "text"), (Lines{"text 480,240 Schraube", "text 480,300 Mutter"}));
    // Right-aligned boxes run from 0 to their column, so 250 tenths end at 300 pixels. An item
    // without a quantity counts once.
    EXPECT_EQ(callsOf(calls, "textRect"),
              (Lines{"textRect right 0,240,120,5240 3", "textRect right 0,240,300,5240 0.5",
                     "textRect right 0,240,420,5240 12", "textRect right 0,240,900,5240 1.5",
                     "textRect right 0,300,120,5300 1", "textRect right 0,300,300,5300 0.25",
                     "textRect right 0,300,420,5300 7", "textRect right 0,300,900,5300 0.25"}));
    // 3 * 0.5 + 1 * 0.25.
    EXPECT_DOUBLE_EQ(state.fieldValue[1], 1.75);
    EXPECT_EQ(ledger.articles, before.articles);  // printing books nothing
    EXPECT_EQ(ledger.accounts, before.accounts);
    EXPECT_EQ(ledger.bookingQuantity, 1);
}

TEST_F(ArticleLineTest, ColumnsLieOnThePageAndSkipEmptyLayoutFields) {
    state.scale.originX = 120;  // the page origin moves the columns, the label's place does not
    state.pitchX = 1000;
    ledger.layout[ArticleLayoutField::UnitPriceX] = "";
    ledger.layout[ArticleLayoutField::NumberX] = "";
    ledger.layout[ArticleLayoutField::TotalX] = "";
    records.setField(1, 1, "#Artikel(7)");
    drawField(context, FieldCopy{1, 1, 2}, DevicePoint{1700, 240});
    // 400 * 1.2 + 120 = 600: neither the pitch nor the point's 1700 is added.
    EXPECT_EQ(callsOf(calls, "text"), Lines{"text 600,240 Mutter"});
    EXPECT_EQ(callsOf(calls, "textRect"), Lines{"textRect right 0,240,240,5240 1"});
}

TEST_F(ArticleLineTest, SeveralRowsOfOneNumberPrintALineEach) {
    article(3, "12", "Schraube lang", "1", "5");
    printField("#Artikel(12*2)");
    EXPECT_EQ(callsOf(calls, "text"), (Lines{"text 480,240 Schraube", "text 480,300 Schraube lang"}));
    // Both rows take the quantity 2: 2 * 0.5 + 2 * 1.
    EXPECT_DOUBLE_EQ(state.fieldValue[1], 3);
}

TEST_F(ArticleLineTest, NumberZeroPrintsEveryRowWithoutNumber) {
    printField("#Artikel(0)");
    // Two rows were given numbers; each of the others leaves a text call even without a name.
    EXPECT_EQ(callsOf(calls, "text").size(), std::size_t{ArticleCapacity - 2});
}

TEST_F(ArticleLineTest, UnclosedExpressionPrintsOnlyItemsFollowedByPlus) {
    printField("#Artikel(12*3+7");
    EXPECT_EQ(callsOf(calls, "text"), Lines{"text 480,240 Schraube"});
    EXPECT_EQ(ledger.bookingQuantity, 1);
}

TEST_F(ArticleLineTest, ALaterSumPrintsTheInvoiceTotal) {
    // Printing has to come first, as it leaves the 1.75 that #Summe(D1) reads.
    printField("#Artikel(12*3+7)");
    text(20, FieldText::Param1) = "Gesamt #Summe(D1)";
    EXPECT_EQ(buildFieldText(context.fieldSources(), 20).text, "Gesamt 1.75");
}

}  // namespace
}  // namespace orv::testing
