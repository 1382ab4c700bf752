/*
 * Checks listSheets, which writes one tab-separated line per matching sheet to its first stream
 * and its complaints to the second. The tests expect 0 when something matches, 1 when nothing does
 * and 2 for a search text it rejects. Both streams are strings here, so results and messages can
 * be compared separately.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "file_fixtures.h"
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
    // Nothing creates this subfolder, so the catalogue finds no files there. It is declared after
    // the folder and the file system because its initializer uses both.
    SheetCatalogue catalogue{files, (folder.path() / "no catalogue").string()};
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(SheetListingTest, OneTabSeparatedLinePerMatchingSheet) {
    EXPECT_EQ(list("3474"), 0);
    EXPECT_EQ(out.str(), "Zweckform 3474\tA4\t70\t37\t3\t8\t0\t0\t0\t0.5\tAdress-Etiketten\n");
    EXPECT_EQ(errors.str(), "");
    // The stream keeps what earlier calls wrote, so it is emptied before the second search.
    out.str("");
    EXPECT_EQ(list("qsl"), 0);
    EXPECT_EQ(out.str(), "Zweckform 3669\tA4\t70\t50.8\t3\t5\t0\t0\t0\t21.5\tQSL-Etiketten\n");
}

TEST_F(SheetListingTest, NothingFoundOrATextTheProgramCannotHold) {
    EXPECT_EQ(list("Bierdeckel"), 1);
    EXPECT_EQ(errors.str(), "orvanti: Kein Etikettenbogen passt zu \"Bierdeckel\".\n");
    errors.str("");
    EXPECT_EQ(list("\xFF"), 2);
    EXPECT_NE(errors.str().find("Suchtext"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

TEST(SheetListingPassedOverTest, SaysOnceHowManyCatalogueFilesWerePassedOver) {
    TemporaryFolder folder;
    for (const char* name : {"a-templates.xml", "b-templates.xml"}) {
        // The last tag is an empty element and not the closing tag, so the root is still open when
        // the text ends.
        writeFile(folder.path() / name, "<Glabels-templates><Template/><Glabels-templates/>");
    }
    PosixFileSystem files;
    SheetCatalogue catalogue{files, folder.path().string()};
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(listSheets(catalogue, "3474", out, errors), 0);
    EXPECT_EQ(out.str(), "Zweckform 3474\tA4\t70\t37\t3\t8\t0\t0\t0\t0.5\tAdress-Etiketten\n");
    EXPECT_EQ(errors.str(), "orvanti: 2 Dateien des Vorlagenkatalogs wurden \u00FCbergangen, als erste " +
                                (folder.path() / "a-templates.xml").string() +
                                ": Das XML ist in Zeile 1 fehlerhaft (das Dokument endet vor dem Ende seines "
                                "Wurzelelements).\n");
}

}  // namespace
}  // namespace orv::testing
