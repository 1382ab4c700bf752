/*
 * Runs the sheet listing against the built-in sheets and checks its return code, the tab-separated
 * lines on the output stream and the German messages on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/posix_file_system.h"
#include "shell/sheet_listing.h"
#include "temporary_folder.h"

namespace orv::testing {
namespace {

// Without a catalogue: the built-in sheets.
class SheetListingTest : public ::testing::Test {
protected:
    int list(const std::string& text) { return listSheets(catalogue, text, out, errors); }

    TemporaryFolder folder;
    PosixFileSystem files;
    // Stands after folder and files because its initialiser uses both, and members are built in
    // the order of declaration.
    SheetCatalogue catalogue{files, (folder.path() / "no catalogue").string()};
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(SheetListingTest, OneTabSeparatedLinePerMatchingSheet) {
    EXPECT_EQ(list("3474"), 0);
    EXPECT_EQ(out.str(), "Zweckform 3474\tA4\t70\t37\t3\t8\t0\t0\t0\t0.5\tAdress-Etiketten\n");
    EXPECT_EQ(errors.str(), "");
    out.str("");
    EXPECT_EQ(list("qsl"), 0);
    EXPECT_EQ(out.str(), "Zweckform 3669\tA4\t70\t50.8\t3\t5\t0\t0\t0\t21.5\tQSL-Etiketten\n");
}

TEST_F(SheetListingTest, NothingFoundOrATextTheProgramCannotHold) {
    EXPECT_EQ(list("Bierdeckel"), 1);
    EXPECT_EQ(errors.str(), "orvanti: Kein Etikettenbogen passt zu \"Bierdeckel\".\n");
    errors.str("");
    // The byte FF never occurs in UTF-8, so the text itself is refused with 2 instead of 1.
    EXPECT_EQ(list("\xFF"), 2);
    EXPECT_NE(errors.str().find("Suchtext"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace orv::testing
