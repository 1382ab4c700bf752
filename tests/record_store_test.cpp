/*
 * Checks how filter terms pick records, how the list of visible records is built and moved
 * through, and how a bad index ends the program. Tests set the terms and the position directly on
 * the store, then call rebuildVisibleList(), which derives the list from them. The list holds
 * record numbers; records, fields and positions all count from 1.
 */
#include <gtest/gtest.h>

#include "records/record_store.h"

namespace orv {
namespace {

TEST(FieldMatchesTest, TermIsARunOfBytesAnywhereInTheValue) {
    struct Case {
        const char* value;
        const char* term;
        bool matches;
    };
    // Case matters, so "Eis" does not contain "ei". Spaces count too: " ank" does not contain "ank
    // " with its trailing space. The umlaut is the single byte FC and does not match a plain u.
    const Case table[] = {
        {"Bank", "ank", true},       {"Tankstelle", "ank", true}, {"BANK", "ank", false},
        {"", "ank", false},          {"Meier", "ei", true},       {"Eis", "ei", false},
        {"M\xFCller", "\xFC", true}, {"Muller", "\xFC", false},   {" ank", "ank ", false},
    };
    for (const Case& c : table) {
        EXPECT_EQ(RecordStore::fieldMatches(c.value, c.term), c.matches) << c.value << " / " << c.term;
    }
}

class RebuildTest : public ::testing::Test {
protected:
    RebuildTest() {
        const char* names[][3] = {{"Anna", "Bank", "Hamburg"},
                                  {"Bert", "Tankstelle", "Bremen"},
                                  {"Carl", "BANK", "Hamburg"},
                                  {"Dora", "", "Hamburg"},
                                  {"Emil", "Bank", "Kiel"}};
        store.recordCount = 5;
        for (int r = 1; r <= 5; ++r) {
            // The array counts from 0 and the store from 1, hence the - 1 on both indexes.
            for (int f = 1; f <= 3; ++f) store.setField(r, f, names[r - 1][f - 1]);
        }
    }

    std::vector<int> visible() const {
        std::vector<int> list;
        for (int p = 1; p <= store.visibleCount; ++p) list.push_back(store.visibleList[p]);
        return list;
    }

    RecordStore store;
};

TEST_F(RebuildTest, WithoutTermsEveryRecordInOrder) {
    // Starts away from 1 to show that a rebuild returns to the first position.
    store.currentPosition = 4;
    EXPECT_EQ(store.rebuildVisibleList(), RebuildOutcome::Done);
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(store.currentPosition, 1);
}

TEST_F(RebuildTest, TermsInSeveralFieldsMustAllMatch) {
    // "ank" is found in the second field of records 1, 2 and 5, but not in "BANK". Adding "Ham"
    // for the third field drops 2 (Bremen) and 5 (Kiel).
    store.filterTerms[2] = "ank";
    EXPECT_EQ(store.rebuildVisibleList(), RebuildOutcome::Done);
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 5}));
    store.filterTerms[3] = "Ham";
    store.rebuildVisibleList();
    EXPECT_EQ(visible(), (std::vector<int>{1}));
}

TEST_F(RebuildTest, AFilterMatchingNothingShowsEveryRecordAndStaysInForce) {
    store.filterTerms[1] = "Zora";
    EXPECT_EQ(store.rebuildVisibleList(), RebuildOutcome::FilterMatchedNothing);
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(store.filterInForce());
    // The term survives the fallback to all records, so a second rebuild reports the same outcome.
    EXPECT_EQ(store.rebuildVisibleList(), RebuildOutcome::FilterMatchedNothing);
}

TEST_F(RebuildTest, AppendAndMoveKeepThePositionInsideTheList) {
    store.filterTerms[3] = "Hamburg";
    store.rebuildVisibleList();
    // The filter gives 1, 3, 4. Record 5 is from Kiel but is added without a check against it, and
    // becomes the current one at position 4.
    store.appendVisible(5);
    EXPECT_EQ(visible(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(store.currentPosition, 4);
    // Positions outside the list are clamped: 99 ends at position 4, which is record 5, and -3 at
    // position 1.
    store.moveTo(99);
    EXPECT_EQ(store.currentRecord, 5);
    store.moveTo(-3);
    EXPECT_EQ(store.currentPosition, 1);
    EXPECT_EQ(store.currentRecord, 1);
}

TEST(TableTest, AnIndexOutsideATableStopsTheProgram) {
    RecordStore store;
    // EXPECT_DEATH runs the call in a child process, so the test itself goes on. Index 0 is
    // refused as well, because fields count from 1.
    EXPECT_DEATH(store.setField(1001, 1, "x"), "table index 1001 outside 1..1000");
    EXPECT_DEATH(store.setField(1, 0, "x"), "table index 0 outside 1..20");
}

}  // namespace
}  // namespace orv
