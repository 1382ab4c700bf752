#include <gtest/gtest.h>

#include <string>

#include "fields/text_expressions.h"
#include "ledger/journal.h"
#include "records/record_store.h"

// Numbers typed into texts that name a table row: each is taken as the
// whole number it gives and used only inside the table. The import's field
// number is checked with the import (directory_reading_test).

namespace orv::testing {
namespace {

// The typed inputs every such number is tried with, and the row each names
// in a table of 20 (0: none).
struct Typed {
    const char* text;
    int row;
};
constexpr Typed TypedNumbers[] = {{"0", 0}, {"0.5", 0}, {"-1", 0}, {"19.9", 19}, {"20", 20}, {"1e308", 0}, {"abc", 0}};

TEST(NumberBoundsTest, AJournalKeyFieldNamesARecordFieldOrNone) {
    RecordStore store;
    for (int f = 1; f <= RecordFieldCount; ++f) store.setField(1, f, "f" + std::to_string(f));
    for (const Typed& typed : TypedNumbers) {
        const std::string expected = typed.row ? " - f" + std::to_string(typed.row) : "";
        EXPECT_EQ(journalKeyLine(std::string("0,") + typed.text, store), expected) << typed.text;
    }
}

TEST(NumberBoundsTest, ASumTakesTheValueOfANamedSlotOrNone) {
    for (const Typed& typed : TypedNumbers) {
        int asked = 0;
        const SumExpression sum = evaluateSum(std::string("#Summe(D") + typed.text + ")", 0, [&asked](int slot) {
            asked = slot;
            return 1.0;
        });
        EXPECT_EQ(asked, typed.row) << typed.text;
        EXPECT_EQ(sum.sum, typed.row ? 1 : 0) << typed.text;
    }
}

}  // namespace
}  // namespace orv::testing
