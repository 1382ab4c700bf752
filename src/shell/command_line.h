#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line: without options the program opens its dialogs; the
// options print, preview or list without a display and exit.

namespace orv {

enum class RunMode { Interactive, Print, Preview, FormInfo, Ledger, Journal };

struct CommandLine {
    RunMode mode = RunMode::Interactive;
    std::string output;  // the PDF or PNG file written
    std::string formFile;
    std::string dataFile;
    std::string articleFile;
    // Printing: a range of positions of the visible list, or one position.
    std::optional<std::pair<int, int>> range;
    std::optional<int> selection;
    int copies = 1;
    int dpi = 300;
    // The place of a part-used label sheet where printing begins.
    int firstLabel = 1;
    // A mail merge: every row of the CSV file printed, its first row taken
    // as the designations of slots 1..19 when csvHeader is set.
    std::string csvFile;
    bool csvHeader = false;
    // The preview: the record position shown and the scroll position in cm.
    std::optional<int> record;
    int scrollX = 0;
    int scrollY = 0;
};

// The options in argv (without the program name); the reason when they
// cannot be taken.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;
};
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const CommandLineUsage;

}  // namespace orv
