/*
 * Builds the text of one form slot through buildFieldText and checks what comes back. The fixture
 * fills a data record, a named slot and an article, and FieldSources ties them to a clock and a
 * table of field values. A test puts a marker into slot 20, builds it, and compares the finished
 * text and the requested actions with what the models hold. The form and the articles must stay as
 * they were, while the value table receives the slot's number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_ui.h"
#include "fields/placeholders.h"

// A field's text built from the models alone: no canvas, no files, no
// sound; what the text asks for comes back as actions and nothing is
// written back.

namespace orv::testing {
namespace {

class FieldTextTest : public ::testing::Test {
protected:
    // Slot 1 is designated "F1", so the marker #F1 yields field 1 of the record, "wert1". The
    // article number 12 stands in row 1 on purpose: #Artikel(12) has to find it by number, not by
    // row.
    FieldTextTest() {
        record[1] = "wert1";
        form.fields[1].fieldText[FieldText::Designation] = "F1";
        Article& screw = ledger.articles[1];
        screw[ArticleField::ArticleNumber] = "12";
        screw[ArticleField::ArticleName] = "Schraube";
        screw[ArticleField::UnitPrice] = "0.5";
    }

    // Fixed-text slot 20 holding the source.
    FinishedText build(const std::string& source) {
        form.fields[20].fieldText[FieldText::Param1] = source;
        return buildFieldText(sources, 20);
    }

    FormModel form;
    DataRecord record;
    Ledger ledger;
    FakeClock clock;
    FieldValues values;
    // Stays the last member: members are initialised in the order of declaration, and this one is
    // built from those above. The 4 is what #Nummer shows.
    FieldSources sources{form, record, ledger, clock, values, 4, 1};
};

TEST_F(FieldTextTest, MarkersThatDoMoreThanShowATextBecomeActions) {
    struct Case {
        const char* source;
        const char* text;
        std::optional<std::string> sound;
        std::optional<std::string> picture;
    };
    // "#Sound " and "Hallo #" are both 7 characters long, so cutting there leaves "klang.wav" in
    // one case and "Sound x" in the other.
    const Case cases[] = {
        {"Nr. #Nummer #F1", "Nr. 4 wert1", std::nullopt, std::nullopt},
        {"#Bild foto.bmp", "", std::nullopt, "foto.bmp"},
        {"#Bild ", "", std::nullopt, ""},  // an empty path is still a picture, reported as missing
        {"#Sound klang.wav", "", "klang.wav", std::nullopt},
        {"Hallo #Sound x", "", "Sound x", std::nullopt},  // the path is the text after 7 characters
    };
    for (const Case& c : cases) {
        const FinishedText finished = build(c.source);
        EXPECT_EQ(finished.text, c.text) << c.source;
        EXPECT_EQ(finished.actions.sound, c.sound) << c.source;
        EXPECT_EQ(finished.actions.picture, c.picture) << c.source;
        EXPECT_FALSE(finished.actions.counter) << c.source;
        EXPECT_TRUE(finished.actions.articleLines.empty()) << c.source;
    }
}

TEST_F(FieldTextTest, ACounterIsShownAndOnlyAskedToBeWrittenBack) {
    const FinishedText finished = build("Nr. #Add(7,2,1) Ende");
    EXPECT_EQ(finished.text, "Nr. 10 Ende");
    ASSERT_TRUE(finished.actions.counter);
    EXPECT_EQ(finished.actions.counter->sum, 10);
    EXPECT_EQ(finished.actions.counter->increment, 1);
    // The sum 7 + 2 + 1 = 10 also goes into the value table under the slot's own number.
    EXPECT_EQ(values[20], 10);
    EXPECT_EQ(form.text(20, FieldText::Param1), "Nr. #Add(7,2,1) Ende");  // the drawing writes it back
}

// Article 12 is taken three times and then once: 3 * 0.5 = 1.5 and 1 * 0.5 = 0.5, so the slot's
// value is 2. The ledger is compared with a copy made before the build.
TEST_F(FieldTextTest, ArticleLinesComeWithTheirColumnsAndTotal) {
    const Ledger before = ledger;
    const FinishedText finished = build("#Artikel(12*3+12)");
    EXPECT_EQ(finished.text, "");
    const std::vector<ArticleLine>& lines = finished.actions.articleLines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].quantity, "3");
    EXPECT_EQ(lines[0].unitPrice, "0.5");
    EXPECT_EQ(lines[0].number, "12");
    EXPECT_EQ(lines[0].name, "Schraube");
    EXPECT_EQ(lines[0].total, "1.5");
    EXPECT_EQ(lines[1].quantity, "1");
    EXPECT_EQ(lines[1].total, "0.5");
    EXPECT_DOUBLE_EQ(values[20], 2);
    EXPECT_EQ(ledger.articles, before.articles);
    EXPECT_EQ(ledger.bookingQuantity, 1);
}

}  // namespace
}  // namespace orv::testing
