/*
 * Checks how the source text of a slot becomes printed text, and what the markers in it set off.
 * The fixture fills a form, a record and the print state; a test then changes designations,
 * prefixes or record fields and calls build(), which makes the finished text and draws it. Results
 * are read from the returned text and from shared state: slot values, rewritten sources, recorded
 * device calls and message boxes. Slot values outlast a single build(), so tests with sums depend
 * on the order in which slots are built.
 */
#include <gtest/gtest.h>

#include "fields/decimal_rounding.h"
#include "fields/placeholders.h"
#include "print/finished_text.h"
#include "print_fixture.h"

namespace orv::testing {
namespace {

// Record 1 at print position 3; slots 1 to 19 designated "F1" to "F19"
// unless a test says otherwise.
class PlaceholderTest : public FieldTest {
protected:
    PlaceholderTest() {
        records.recordCount = 3;
        records.visibleCount = 3;
        // Position 3 maps to record 1. As the two numbers differ, a mix-up shows: #Nummer must
        // give 3 while the field texts come from record 1.
        records.visibleList[3] = 1;
        state.printPosition = 3;
        for (int k = 1; k <= EditableFieldCount; ++k) {
            text(k, FieldText::Designation) = "F" + std::to_string(k);
            records.setField(1, k, "wert" + std::to_string(k));
        }
    }

    // The text of fixed-text slot 20 holding the source.
    std::string fixed(const std::string& source) {
        text(20, FieldText::Param1) = source;
        return build(20);
    }
    // Built and carried out as drawn, so that its counter, sound or picture
    // takes effect.
    std::string build(int slot) {
        // The picture test expects exactly this point in its recorded bitmap call.
        const DevicePoint at{100, 200};
        const FinishedText finished = buildFieldText(context.fieldSources(), slot);
        drawFinishedText(context, FieldView(form, slot), finished, at);
        return finished.text;
    }
    double value(int slot) const { return state.fieldValue[slot]; }
};

TEST_F(PlaceholderTest, ReplacesEachMarkerAtItsFirstOccurrence) {
    state.page = 2;
    struct Case {
        const char* source;
        const char* printed;
    };
    // Only the first occurrence of a marker is replaced, so "#F1#F1" gives "wert1#F1". Markers may
    // stand in any order, and unknown ones are printed unchanged.
    const Case cases[] = {
        {"am #Datum und #Datum", "am 21.12.26 und #Datum"},
        {"um #Zeit", "um 09:05:07"},
        {"Nr. #Nummer/#Nummer", "Nr. 3/#Nummer"},
        {"Seite #Seite", "Seite 2"},
        {"#F2 und #F1", "wert2 und wert1"},
        {"#F1#F1", "wert1#F1"},
        {"#Unbekannt", "#Unbekannt"},
        {"ohne Marke", "ohne Marke"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixed(c.source), c.printed) << c.source;
}

TEST_F(PlaceholderTest, AnEmptyDesignationTakesTheFirstHashLeft) {
    // A marker is the hash plus the designation, so an empty designation leaves a bare hash. It
    // matches the one in "#x", and the x stays behind the inserted "wert4".
    text(4, FieldText::Designation) = "";
    EXPECT_EQ(fixed("a #x #F1"), "a wert4x wert1");
}

TEST_F(PlaceholderTest, SourceTextBySlotType) {
    EXPECT_EQ(build(1), "wert1");
    EXPECT_EQ(build(62), "21.12.26");
    EXPECT_EQ(build(64), "09:05:07");
    EXPECT_EQ(build(66), "3");
    EXPECT_EQ(fixed("fest"), "fest");
}

TEST_F(PlaceholderTest, DataTextsTakeTheirPrefix) {
    text(1, FieldText::Designation) = "Name";
    struct Case {
        const char* param1;
        const char* printed;
    };
    // A capital B stands for the designation, with or without the colon. Other text, even a small
    // b, is printed literally before the value; an empty prefix adds no space either.
    const Case cases[] = {
        {"B:", "Name: wert1"}, {"B", "Name wert1"}, {"Herr", "Herr wert1"}, {"", "wert1"}, {"b", "b wert1"}};
    for (const Case& c : cases) {
        text(1, FieldText::Param1) = c.param1;
        EXPECT_EQ(build(1), c.printed) << c.param1;
    }
}

TEST_F(PlaceholderTest, SumsTheValuesOfOtherSlots) {
    records.setField(1, 1, "12.5");
    records.setField(1, 2, "7.25 kg");
    // Sums read the stored slot values, not the record, so slots 1 and 2 must be built first. The
    // first case is then 12.5 + 7.25 - 0.75 = 19. D70 adds nothing to its sum, and the unclosed
    // marker still yields the value 1 + 7.25 = 8.25 although its text stays.
    build(1);
    build(2);
    EXPECT_EQ(value(2), 7.25);
    struct Case {
        const char* source;
        const char* printed;
        double value;
    };
    const Case cases[] = {
        {"#Summe(D1+D2-Z0.75)", "19", 19},
        {"Summe: #Summe(D1P16) EUR", "Summe: 14.5 EUR", 14.5},  // 12.5 plus 16 % of it
        {"#Summe(Z0.125)", "0.12", 0.12},
        {"#Summe(Z2.675)", "2.68", 2.68},
        {"#Summe(D70+Z1)", "1", 1},
        {"#Summe(Z1+D2", "#Summe(Z1+D2", 8.25},  // unclosed: printed as it stands
    };
    for (const Case& c : cases) {
        records.setField(1, 3, c.source);
        EXPECT_EQ(build(3), c.printed) << c.source;
        EXPECT_DOUBLE_EQ(value(3), c.value) << c.source;
    }
}

TEST_F(PlaceholderTest, ALaterSlotSumsWhatItLeftOnThePreviousLabel) {
    records.setField(1, 3, "#Summe(D4)");
    records.setField(1, 4, "5");
    // Slot 4 has not been built yet and counts as 0. Once it is built its value 5 remains in the
    // state, and the next build of slot 3 picks it up.
    EXPECT_EQ(build(3), "0");
    build(4);
    EXPECT_EQ(build(3), "5");
}

TEST(RoundToHundredthsTest, RoundsHalvesToEvenAsTyped) {
    struct Case {
        double value;
        double rounded;
    };
    // The half is judged on the decimal digits, not on the binary value: 2.675 is stored slightly
    // below the half, yet goes to the even 2.68. 1.005 goes down to 1.0, and 0.0051 lies above the
    // half and goes up. The comparison is exact, so 0.1 + 0.2 must become the very double 0.3.
    const Case cases[] = {
        {0.125, 0.12}, {0.135, 0.14}, {2.675, 2.68}, {1.005, 1.0},   {-2.675, -2.68}, {0.1 + 0.2, 0.3},
        {19.0, 19.0},  {0.004, 0.0},  {0.005, 0.0},  {0.0051, 0.01}, {1e20, 1e20},    {123456.785, 123456.78},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToHundredths(c.value), c.rounded) << c.value;
}

TEST_F(PlaceholderTest, CounterIsWrittenBackIntoTheRecord) {
    // The increment is added before printing: 100 + 1 prints 101, and the record then holds 101 as
    // the start for the next print, which gives 102.
    records.setField(1, 1, "Wort #Add (100,1)");
    EXPECT_EQ(build(1), "Wort 101");
    EXPECT_EQ(records.field(1, 1), "Wort #Add (101,1)");
    EXPECT_EQ(value(1), 101);
    EXPECT_EQ(rewrittenFields, std::vector<int>{1});
    EXPECT_EQ(build(1), "Wort 102");
}

TEST_F(PlaceholderTest, CounterOfAFixedTextIsWrittenBackIntoTheForm) {
    // All the numbers are added, 7 + 2 + 1 = 10. The marker is written back in its two-number
    // form, with a space before the parenthesis even if the source had none.
    EXPECT_EQ(fixed("Nr. #Add(7,2,1) Ende"), "Nr. 10 Ende");
    EXPECT_EQ(text(20, FieldText::Param1), "Nr. #Add (10,1) Ende");
    EXPECT_EQ(rewrittenSlots, std::vector<int>{20});
    EXPECT_TRUE(rewrittenFields.empty());
}

TEST_F(PlaceholderTest, CounterSourceIsTheRecordNotThePrefix) {
    text(1, FieldText::Designation) = "Zaehler";
    text(1, FieldText::Param1) = "B";
    records.setField(1, 1, "#Add (1,1)");
    // The prefix appears in print only; were it written back with the counter, it would be
    // repeated on the next label.
    EXPECT_EQ(build(1), "Zaehler 2");
    EXPECT_EQ(records.field(1, 1), "#Add (2,1)");
}

TEST_F(PlaceholderTest, CounterWithoutIncrementStays) {
    records.setField(1, 1, "#Add (5)");
    EXPECT_EQ(build(1), "5");
    EXPECT_EQ(build(1), "5");
    // A missing increment counts as 0 and is written out as such.
    EXPECT_EQ(records.field(1, 1), "#Add (5,0)");
}

TEST_F(PlaceholderTest, IncompleteOrMisplacedCountersStayAsTheyAre) {
    records.setField(1, 1, "#Add (3,1");
    EXPECT_EQ(build(1), "#Add (3,1");
    EXPECT_EQ(records.field(1, 1), "#Add (3,1");
    EXPECT_EQ(applyMarkers(context.fieldSources(), 60, "#Add (1,1)").text, "#Add (1,1)");  // a text-file line
    EXPECT_TRUE(rewrittenFields.empty());
}

TEST_F(PlaceholderTest, PlaysTheSoundOfTheMarkerAndPrintsNothing) {
    writeFile("klang.wav", "RIFF");
    records.setField(1, 1, "#Sound klang.wav");
    EXPECT_EQ(build(1), "");
    EXPECT_EQ(callsOf(calls, "playWave"), std::vector<std::string>{"playWave klang.wav"});

    // The path is the text without its first 7 characters, wherever the marker stands.
    calls.clear();
    // Dropping the 7 characters "Hallo #" leaves "Sound x", hence this file name.
    writeFile("Sound x", "RIFF");
    records.setField(1, 1, "Hallo #Sound x");
    EXPECT_EQ(build(1), "");
    EXPECT_EQ(callsOf(calls, "playWave"), std::vector<std::string>{"playWave Sound x"});

    // A missing sound file is passed over silently, whereas a missing picture is reported in a
    // message box.
    calls.clear();
    records.setField(1, 1, "#Sound fehlt.wav");
    EXPECT_EQ(build(1), "");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PlaceholderTest, ReportsASoundThatCannotBePlayedOnce) {
    writeFile("klang.wav", "kaputt");
    sound.failure = "Die Datei klang.wav|kann nicht abgespielt werden.";
    // The answer has to be set before build(), because the message box comes up while the text is
    // being carried out.
    ui.answerMessageBox(1);
    records.setField(1, 1, "#Sound klang.wav");
    build(1);
    // ASSERT ends the test here if no box came up, so that the index below stays in range.
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, *sound.failure);
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
}

TEST_F(PlaceholderTest, DrawsThePictureOfTheMarkerAtTheField) {
    writeFile("foto.bmp", "BM");
    records.setField(1, 1, "#Bild foto.bmp");
    EXPECT_EQ(build(1), "");
    EXPECT_EQ(calls, std::vector<std::string>{"bitmap foto.bmp 100,200"});

    calls.clear();
    ui.answerMessageBox(1);
    records.setField(1, 1, "#Bild anderes.bmp");
    build(1);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Datei anderes.bmp|nicht gefunden");
}

TEST_F(PlaceholderTest, FieldValueIsTheNumberOfTheFinishedText) {
    records.setField(1, 1, "42.5 kg");
    build(1);
    EXPECT_EQ(value(1), 42.5);
    // A text without a number sets the value to 0 instead of keeping 42.5, which a later sum would
    // otherwise still add.
    records.setField(1, 1, "ohne Zahl");
    build(1);
    EXPECT_EQ(value(1), 0);
}

}  // namespace
}  // namespace orv::testing
