#include <gtest/gtest.h>

#include <optional>

#include "platform/posix_file_system.h"
#include "shell/run_inputs.h"
#include "temporary_folder.h"

// An output is never a file the program reads.

namespace orv::testing {
namespace {

// The journal beside the article file holds the bookings; no output of a
// command line replaces it.
TEST(CommandLineOutputTest, TheJournalBesideTheArticleFileIsAnInputOfEveryRun) {
    TemporaryFolder folder;
    PosixFileSystem files;
    writeFile("default.art", "Version 1.1\r\n");
    writeFile("default.jou", " Meier\r\n");
    writeFile("lager.art", "Version 1.1\r\n");
    writeFile("lager.jou", " Meier\r\n");
    for (const RunMode mode :
         {RunMode::Print, RunMode::Preview, RunMode::FormInfo, RunMode::Ledger, RunMode::Journal}) {
        CommandLine line;
        line.mode = mode;
        line.output = "default.jou";
        EXPECT_EQ(inputWrittenBy(line, files), "default.jou") << static_cast<int>(mode);
        line.output = "./lager.jou";
        EXPECT_EQ(inputWrittenBy(line, files), std::nullopt) << static_cast<int>(mode);
        line.articleFile = "lager.art";
        EXPECT_EQ(inputWrittenBy(line, files), "lager.jou") << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace orv::testing
