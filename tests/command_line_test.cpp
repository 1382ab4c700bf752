/*
 * Checks how a list of arguments becomes either a CommandLine or a German error text.
 * parseCommandLine returns both in one result: commandLine is set when the line is taken, error
 * says why it was not, and warnings name options that are passed over or ranges that were
 * reversed. The mode follows from options such as --print or --preview, and the other options are
 * judged against it. Reading fields through commandLine-> needs an accepted line, so many tests
 * assert that first and print the error if it fails.
 */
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
    EXPECT_FALSE(parsed.commandLine->nextFreeLabel);
    EXPECT_FALSE(parseCommandLine({"--print", "out.pdf"}).commandLine->csvHeader);
    // The last --first-label wins.
    const auto next = parseCommandLine({"--print", "out.pdf", "--first-label", "11", "--first-label", "next"});
    ASSERT_TRUE(next.commandLine) << next.error;
    EXPECT_TRUE(next.commandLine->nextFreeLabel);
    // The two forms set different fields: "next" raises nextFreeLabel, a number fills firstLabel.
    // A number that follows "next" must also clear the flag, otherwise the earlier choice would
    // still stand beside firstLabel 3.
    const auto number = parseCommandLine({"--print", "out.pdf", "--first-label", "next", "--first-label", "3"});
    EXPECT_FALSE(number.commandLine->nextFreeLabel);
    EXPECT_EQ(number.commandLine->firstLabel, 3);

    // --sql and --query belong together: each alone is in the refused list below. The URL may hold
    // a user name, as here, but the same URL with a password after the name is refused.
    const auto database = parseCommandLine({"--print", "out.pdf", "--form", "a.frm", "--sql",
                                            "postgresql://anna@db/shop", "--query", "SELECT name FROM kunden"});
    ASSERT_TRUE(database.commandLine) << database.error;
    EXPECT_EQ(database.commandLine->sqlUrl, "postgresql://anna@db/shop");
    EXPECT_EQ(database.commandLine->sqlQuery, "SELECT name FROM kunden");
}

TEST(CommandLineTest, PreviewAndTheOtherOutputs) {
    const auto preview = parseCommandLine({"--preview", "p.png", "--record", "4", "--scroll", "1,2"});
    ASSERT_TRUE(preview.commandLine);
    EXPECT_EQ(preview.commandLine->mode, RunMode::Preview);
    EXPECT_EQ(preview.commandLine->record, 4);
    EXPECT_EQ(preview.commandLine->scrollY, 2);
    EXPECT_FALSE(preview.commandLine->save);
    EXPECT_TRUE(parseCommandLine({"--preview", "p.png", "--save"}).commandLine->save);
    // --save needs a print or preview run, and a print run that takes its data from --csv or --sql
    // refuses it.
    EXPECT_TRUE(parseCommandLine({"--print", "p.pdf", "--save", "--form", "a.frm"}).commandLine->save);
    EXPECT_EQ(parseCommandLine({"--journal", "j.pdf"}).commandLine->mode, RunMode::Journal);
    // No arguments at all give the interactive mode, while an option without an output, such as
    // --form alone, is refused.
    EXPECT_EQ(parseCommandLine({}).commandLine->mode, RunMode::Interactive);
}

TEST(CommandLineTest, SheetsListedOrPutIntoThePrintedForm) {
    const auto all = parseCommandLine({"--sheets"});
    ASSERT_TRUE(all.commandLine) << all.error;
    EXPECT_EQ(all.commandLine->mode, RunMode::Sheets);
    EXPECT_EQ(all.commandLine->sheetsText, "");
    EXPECT_EQ(parseCommandLine({"--sheets", "3474"}).commandLine->sheetsText, "3474");
    // The text may be left out: an option after it is no text.
    const auto followed = parseCommandLine({"--sheets", "--form", "a.frm"});
    ASSERT_TRUE(followed.commandLine) << followed.error;
    EXPECT_EQ(followed.commandLine->sheetsText, "");
    EXPECT_EQ(followed.commandLine->formFile, "a.frm");

    const auto print = parseCommandLine({"--print", "a.pdf", "--sheet", "Zweckform 3474"});
    ASSERT_TRUE(print.commandLine) << print.error;
    EXPECT_EQ(print.commandLine->sheet, "Zweckform 3474");
    EXPECT_TRUE(print.warnings.empty());
    // The order is free: --sheet may stand before the output option it belongs to, so a missing
    // output can only be reported once the rest of the line has been read.
    EXPECT_TRUE(parseCommandLine({"--sheet", "X 1", "--preview", "p.png"}).commandLine);
    EXPECT_FALSE(parseCommandLine({"--print", "a.pdf"}).commandLine->sheet);
    EXPECT_NE(commandLineUsage().find("  --sheets [TEXT]  "), std::string::npos);
}

TEST(CommandLineTest, WhatCannotBeTakenIsSaid) {
    // The lines cover missing values, numbers outside their range (copies 1 to 999, dpi 72 to
    // 2400, labels from 1) or with trailing characters, unknown options, competing outputs or data
    // sources, and options that lack the one they depend on, as --csv-header without --csv.
    // 71582789 still fits a 32-bit int, so the range has to catch it, not the conversion.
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
        {"--print", "a.pdf", "--first-label", "Next"},
        {"--print", "a.pdf", "--csv-header"},
        {"--print", "a.pdf", "--csv", "a.csv", "--data", "b.dat"},
        {"--print", "a.pdf", "--csv", "a.csv", "--range", "1-2"},
        {"--preview", "a.png", "--csv", "a.csv"},
        {"--print", "a.pdf", "--copies", "1000"},
        {"--print", "a.pdf", "--copies", "71582789"},
        {"--print", "a.pdf", "--dpi", "71"},
        {"--print", "a.pdf", "--dpi", "2401"},
        {"--save"},
        {"--print", "a.pdf", "--csv", "a.csv", "--save"},
        {"--print", "a.pdf", "--sheet"},
        {"--sheet", "Zweckform 3474"},
        {"--sheets", "--print", "a.pdf"},
        {"--print", "a.pdf", "--sheets"},
        {"--print", "a.pdf", "--sql", "sqlite:a.db"},
        {"--print", "a.pdf", "--query", "SELECT 1"},
        {"--print", "a.pdf", "--sql", "sqlite:a.db", "--query", "SELECT 1", "--csv", "a.csv"},
        {"--print", "a.pdf", "--sql", "sqlite:a.db", "--query", "SELECT 1", "--data", "b.dat"},
        {"--print", "a.pdf", "--sql", "sqlite:a.db", "--query", "SELECT 1", "--save"},
        {"--preview", "a.png", "--sql", "sqlite:a.db", "--query", "SELECT 1"},
        {"--print", "a.pdf", "--sql", "postgresql://anna:geheim@db/shop", "--query", "SELECT 1"},
        {"--print", "a.pdf", "--sql", "a.db", "--query", "SELECT 1"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = parseCommandLine(arguments);
        EXPECT_FALSE(parsed.commandLine) << arguments.front();
        EXPECT_FALSE(parsed.error.empty());
    }
}

// An option's value left out before the next option: "--print --save" wrote
// the PDF into a file named "--save".
TEST(CommandLineTest, AnOptionNameIsNoValue) {
    // In each line an option that needs a value is followed directly by another option. The parser
    // has to report the first as incomplete instead of swallowing the second as its value.
    const std::vector<std::vector<std::string>> refused = {
        {"--print", "--save"},
        {"--form-info", "--csv-header"},
        {"--print", "a.pdf", "--form", "--data", "b.dat"},
        {"--print", "a.pdf", "--copies", "--save"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = parseCommandLine(arguments);
        EXPECT_FALSE(parsed.commandLine) << arguments[1];
        EXPECT_NE(parsed.error.find("fehlt der Wert."), std::string::npos) << parsed.error;
    }
    // A file whose name looks like an option can still be given with a path in front.
    EXPECT_EQ(parseCommandLine({"--print", "./--save"}).commandLine->output, "./--save");
}

// An empty file name (an unset variable in a script) is no option left out:
// "--csv ''" would print the data file in place of the addresses.
TEST(CommandLineTest, AnEmptyFileNameIsRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {"--print", "a.pdf", "--csv", ""},
        {"--print", "a.pdf", "--form", ""},
        {"--print", "a.pdf", "--data", ""},
        {"--ledger", "a.pdf", "--articles", ""},
        {"--print", ""},
        {"--preview", ""},
        {"--form-info", ""},
        {"--ledger", ""},
        {"--journal", ""},
    };
    for (const auto& arguments : refused) {
        // The empty value has to stand last in each line, because the option named in the expected
        // message is taken from the place before it: in the first line that is index 2, --csv. The
        // message ends after the colon and space since the refused value is empty.
        const std::string& option = arguments[arguments.size() - 2];
        EXPECT_EQ(parseCommandLine(arguments).error, "Ungültiger Wert für " + option + ": ");
    }
}

TEST(CommandLineTest, TheLimitsOfCopiesAndResolutionAreTaken) {
    // 999 and 72 are the outermost accepted values, as is 2400 below; their neighbours 1000, 71
    // and 2401 are refused above.
    const auto parsed = parseCommandLine({"--print", "a.pdf", "--copies", "999", "--dpi", "72"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->copies, 999);
    EXPECT_EQ(parseCommandLine({"--print", "a.pdf", "--dpi", "2400"}).commandLine->dpi, 2400);
    EXPECT_NE(parseCommandLine({"--print", "a.pdf", "--copies", "1000"}).error.find("1 bis 999"), std::string::npos);
}

TEST(CommandLineTest, HelpAndVersionNeedNoOutput) {
    EXPECT_EQ(parseCommandLine({"--help"}).commandLine->mode, RunMode::Help);
    EXPECT_EQ(parseCommandLine({"-h"}).commandLine->mode, RunMode::Help);
    EXPECT_EQ(parseCommandLine({"--version"}).commandLine->mode, RunMode::Version);
    // Whatever else the line holds, in any order.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help", "--print", "a.pdf"},
                                                      {"--print", "a.pdf", "--help"},
                                                      {"--print", "-h"},
                                                      {"--drucken", "--help"}}) {
        // Help wins over what would otherwise be an error, here a missing value for --print and an
        // unknown option. It does not win after "--": a --help there is refused, as a later test
        // shows.
        const auto parsed = parseCommandLine(arguments);
        ASSERT_TRUE(parsed.commandLine) << arguments.front();
        EXPECT_EQ(parsed.commandLine->mode, RunMode::Help);
    }
    // rfind with position 0 looks only at the start, so this tests for a prefix and leaves the
    // version itself open.
    EXPECT_EQ(versionText().rfind("orvanti ", 0), 0u);
}

// The usage comes from the option table: every option once, on a line of its own.
TEST(CommandLineTest, TheUsageListsEveryOption) {
    const std::string usage = commandLineUsage();
    for (const CommandLineOption& option : commandLineOptions()) {
        // The line break and two spaces anchor the name at the start of a usage line. The blank
        // after it keeps a longer name from matching: without it, --sheets would satisfy the
        // search for --sheet.
        EXPECT_NE(usage.find("\n  " + std::string(option.name) + " "), std::string::npos) << option.name;
    }
}

// "--option=value" for every option with a value, and "--" at the end of the
// options, as users type them.
TEST(CommandLineTest, ValuesAfterEqualsAndTheEndOfTheOptions) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // empty: taken
    };
    // The value starts after the first equals sign, so --csv=a=b.csv names the file a=b.csv. This
    // form also takes values that begin with a hyphen, such as -x.pdf or -70. An equals sign with
    // nothing behind it gives an empty value, not a missing one, and --save refuses a value
    // altogether. An unknown option is reported without the part after the sign. Whatever follows
    // "--" is an error, even --help.
    const std::vector<Case> cases = {
        {{"--print=out.pdf", "--form=a.frm", "--copies=3", "--range=2-5", "--dpi=600"}, ""},
        {{"--print=-x.pdf"}, ""},
        {{"--print", "out.pdf", "--csv=a=b.csv", "--csv-header"}, ""},
        {{"--sheets=3474"}, ""},
        {{"--sheets=-70"}, ""},
        {{"--print", "out.pdf", "--"}, ""},
        {{"--print=out.pdf", "--", "--help"}, "Nach -- nimmt das Programm nichts mehr an: --help"},
        {{"--print", "out.pdf", "--", "a.csv"}, "Nach -- nimmt das Programm nichts mehr an: a.csv"},
        {{"--print="}, "Ungültiger Wert für --print: "},
        {{"--print=out.pdf", "--copies=0"}, "Ungültiger Wert für --copies: 0 (erlaubt sind 1 bis 999)"},
        {{"--print=out.pdf", "--save=ja"}, "Die Option --save nimmt keinen Wert."},
        {{"--drucken=out.pdf"}, "Unbekannte Option: --drucken"},
        {{"--"}, ""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error) << c.arguments.front();
        EXPECT_EQ(parsed.commandLine.has_value(), c.error.empty()) << c.arguments.front();
    }
    const CommandLine line =
        *parseCommandLine({"--print=-x.pdf", "--form=a.frm", "--copies=3", "--csv=a=b.csv", "--"}).commandLine;
    EXPECT_EQ(line.output, "-x.pdf");
    EXPECT_EQ(line.formFile, "a.frm");
    EXPECT_EQ(line.copies, 3);
    EXPECT_EQ(line.csvFile, "a=b.csv");
    EXPECT_EQ(parseCommandLine({"--sheets=-70"}).commandLine->sheetsText, "-70");
    EXPECT_NE(commandLineUsage().find("(--print=AUS.pdf)"), std::string::npos);
    EXPECT_NE(commandLineUsage().find("\"--\" beendet die Optionen"), std::string::npos);
}

TEST(CommandLineTest, OptionsWithoutEffectAndReversedRangesAreWarnedOf) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> warnings;
    };
    // All these lines are accepted. An option for another mode is passed over, and a reversed
    // range shrinks to its first position, so 5-2 prints position 5. The last two lines show what
    // gives no warning: options that fit the mode, and a range whose ends are equal.
    const std::vector<Case> cases = {
        {{"--print", "a.pdf", "--record", "3"}, {"Die Option --record wirkt nur bei --preview und wird übergangen."}},
        {{"--form-info", "a.pdf", "--scroll", "1,1", "--copies", "2"},
         {"Die Option --scroll wirkt nur bei --preview und wird übergangen.",
          "Die Option --copies wirkt nur bei --print und wird übergangen."}},
        {{"--ledger", "a.pdf", "--sheet", "Zweckform 3474"},
         {"Die Option --sheet wirkt nur bei --print und --preview und wird übergangen."}},
        {{"--sheets", "3474", "--copies", "2"}, {"Die Option --copies wirkt nur bei --print und wird übergangen."}},
        {{"--print", "a.pdf", "--range", "5-2"},
         {"--range 5-2 endet vor seinem Anfang; gedruckt wird nur die Position 5."}},
        {{"--preview", "a.png", "--dpi", "600"},
         {"Die Option --dpi wirkt nur bei --print, --form-info, --ledger und --journal und wird übergangen."}},
        {{"--ledger", "a.pdf", "--save"},
         {"Die Option --save wirkt nur bei --print und --preview und wird übergangen."}},
        {{"--preview", "a.png", "--record", "3", "--scroll", "1,2"}, {}},
        {{"--print", "a.pdf", "--range", "2-2", "--copies", "3"}, {}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.commandLine) << parsed.error;
        // The lists are compared whole, so both the order and the number of warnings count. The
        // third argument labels a failure, which is why each case needs at least three.
        EXPECT_EQ(parsed.warnings, c.warnings) << c.arguments[2];
    }
}

}  // namespace
}  // namespace orv
