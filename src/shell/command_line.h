#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The command line: without options the program opens its dialogs; the
// options print, preview or list without a display and exit.

namespace orv {

enum class RunMode { Interactive, Print, Preview, FormInfo, Ledger, Journal, Sheets, Help, Version };

// What one print run may ask for at most.
constexpr int MostCopies = 999;
constexpr int LeastDpi = 72;
constexpr int MostDpi = 2400;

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
    // Printing begins at the next free place kept for the form's sheet.
    bool nextFreeLabel = false;
    // A mail merge: every row of the CSV file printed, its first row taken
    // as the designations of slots 1..19 when csvHeader is set.
    std::string csvFile;
    bool csvHeader = false;
    // A mail merge from a database: every row of the query; the columns'
    // names are the designations.
    std::string sqlUrl;
    std::string sqlQuery;
    // After printing or the preview the files are saved as the exit
    // prompt's "Alle" saves them.
    bool save = false;
    // The preview: the record position shown and the scroll position in cm.
    std::optional<int> record;
    int scrollX = 0;
    int scrollY = 0;
    // The preview shows the whole first sheet of a print from that position.
    bool wholeSheet = false;
    // The label sheet ("BRAND PART") put into the form printed or shown.
    std::optional<std::string> sheet;
    // The listing of label sheets: the text they hold; empty for all.
    std::string sheetsText;
};

// One option of the command line. The usage lists every option of the
// table, one line each, so an option added here is documented there too.
struct CommandLineOption {
    const char* name;          // "--copies"
    const char8_t* valueName;  // "N"; empty for an option without a value
    const char8_t* help;       // one line, German, translated when shown
    // The outputs the option has an effect on; empty: all of them.
    std::vector<RunMode> usedBy;
    // Takes the value; the reason when it cannot be taken.
    std::function<std::optional<std::string>(CommandLine&, const std::string& value)> take;
    // The value may be left out: an argument that begins with "-" is the
    // next option then, and the value is empty.
    bool valueOptional = false;
};
const std::vector<CommandLineOption>& commandLineOptions();

// The options in argv (without the program name); the reason when they
// cannot be taken, and what is worth a warning in a line that can.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;
    std::vector<std::string> warnings;
};
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Every option with its value and what it does, one line each (UTF-8).
std::string commandLineUsage();
// "orvanti " and the version.
std::string versionText();

}  // namespace orv
