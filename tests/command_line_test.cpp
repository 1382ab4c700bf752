#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace orv {
namespace {

TEST(CommandLineTest, OptionsOfAPrintRun) {
    const auto parsed = parseCommandLine({"--print", "out.pdf", "--form", "a.frm", "--data", "b.dat", "--articles",
                                          "c.art", "--range", "2-5", "--copies", "3", "--dpi", "600"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    const CommandLine& line = *parsed.commandLine;
    EXPECT_EQ(line.mode, RunMode::Print);
    EXPECT_EQ(line.output, "out.pdf");
    EXPECT_EQ(line.formFile, "a.frm");
    EXPECT_EQ(line.dataFile, "b.dat");
    EXPECT_EQ(line.articleFile, "c.art");
    EXPECT_EQ(line.range, (std::pair{2, 5}));
    EXPECT_EQ(line.copies, 3);
    EXPECT_EQ(line.dpi, 600);
}

TEST(CommandLineTest, MailMergeOnAPartUsedSheet) {
    const auto parsed = parseCommandLine(
        {"--print", "out.pdf", "--form", "a.frm", "--csv", "adressen.csv", "--csv-header", "--first-label", "11"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->csvFile, "adressen.csv");
    EXPECT_TRUE(parsed.commandLine->csvHeader);
    EXPECT_EQ(parsed.commandLine->firstLabel, 11);
    EXPECT_FALSE(parseCommandLine({"--print", "out.pdf"}).commandLine->csvHeader);
}

TEST(CommandLineTest, PreviewAndTheOtherOutputs) {
    const auto preview = parseCommandLine({"--preview", "p.png", "--record", "4", "--scroll", "1,2"});
    ASSERT_TRUE(preview.commandLine);
    EXPECT_EQ(preview.commandLine->mode, RunMode::Preview);
    EXPECT_EQ(preview.commandLine->record, 4);
    EXPECT_EQ(preview.commandLine->scrollY, 2);
    EXPECT_EQ(parseCommandLine({"--journal", "j.pdf"}).commandLine->mode, RunMode::Journal);
    EXPECT_EQ(parseCommandLine({}).commandLine->mode, RunMode::Interactive);
}

TEST(CommandLineTest, WhatCannotBeTakenIsSaid) {
    const std::vector<std::vector<std::string>> refused = {
        {"--print"},
        {"--print", "a.pdf", "--copies", "0"},
        {"--print", "a.pdf", "--range", "3"},
        {"--print", "a.pdf", "--range", "1-2", "--selection", "4"},
        {"--print", "a.pdf", "--ledger", "b.pdf"},
        {"--form", "a.frm"},
        {"--drucken", "a.pdf"},
        {"--print", "a.pdf", "--dpi", "300x"},
        {"--print", "a.pdf", "--first-label", "0"},
        {"--print", "a.pdf", "--csv-header"},
        {"--print", "a.pdf", "--csv", "a.csv", "--data", "b.dat"},
        {"--print", "a.pdf", "--csv", "a.csv", "--range", "1-2"},
        {"--preview", "a.png", "--csv", "a.csv"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = parseCommandLine(arguments);
        EXPECT_FALSE(parsed.commandLine) << arguments.front();
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace orv
