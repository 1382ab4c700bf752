/*
 * Turns the arguments into a CommandLine, or into the reason they cannot be taken, and writes the
 * usage text. One static table serves both: an entry names an option, its help, the outputs it
 * affects and a take function that checks and stores its value. parseCommandLine first looks for a
 * help or version request, then finds the entry of each option and lets its take fill one shared
 * CommandLine. Rules that join several options are checked after that walk, since options may come
 * in any order. Warnings come last, for a line that passed.
 */
#include "shell/command_line.h"

// Messages here go to the terminal, so they are written in UTF-8.

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "records/database_url.h"
#include "text/program_version.h"
#include "text/translate.h"

namespace orv {
namespace {

using Failure = std::optional<std::string>;

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" leaves end short and is refused. An empty text, a leading "+" or blank, and a number too
// large for int are refused too.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A-B" or "X,Y".
std::optional<std::pair<int, int>> numberPair(const std::string& text, char separator) {
    // The search starts at index 1 so that a leading minus belongs to the first number: "-3-5" is
    // cut at index 2 into -3 and 5, and "3--5" gives 3 and -5.
    const auto cut = text.find(separator, 1);
    if (cut == std::string::npos) return std::nullopt;
    const auto first = wholeNumber(text.substr(0, cut));
    const auto second = wholeNumber(text.substr(cut + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

Failure invalid(const std::string& option, const std::string& value) {
    return trUtf8(u8"Ungültiger Wert für ") + option + ": " + value;
}

// A whole number within least..most into target.
auto numberWithin(const char* option, int least, int most, int CommandLine::*target) {
    return [=](CommandLine& line, const std::string& value) -> Failure {
        const auto number = wholeNumber(value);
        if (!number) return invalid(option, value);
        // Both bounds are allowed. With 1 to 999, "1000" fails here and the message names the
        // bounds, whereas "abc" already failed above without them. The target keeps its old value
        // on either failure.
        if (*number < least || *number > most) {
            return *invalid(option, value) + trUtf8(u8" (erlaubt sind ") + std::to_string(least) + trUtf8(u8" bis ") +
                   std::to_string(most) + ")";
        }
        line.*target = *number;
        return std::nullopt;
    };
}

// A place N of the sheet, or "next": the next free place kept for the
// form's sheet.
auto firstLabelPlace() {
    return [](CommandLine& line, const std::string& value) -> Failure {
        // Set on each use, so the last --first-label decides: "next" and then "5" clears the flag
        // again and stores 5.
        line.nextFreeLabel = value == "next";
        if (line.nextFreeLabel) return std::nullopt;
        return numberWithin("--first-label", 1, std::numeric_limits<int>::max(), &CommandLine::firstLabel)(line, value);
    };
}

// For numbers with no upper limit to report. The optional target lets later checks tell an option
// left out from one given, which a default number could not.
auto positiveNumber(const char* option, std::optional<int> CommandLine::*target) {
    return [=](CommandLine& line, const std::string& value) -> Failure {
        const auto number = wholeNumber(value);
        if (!number || *number < 1) return invalid(option, value);
        line.*target = *number;
        return std::nullopt;
    };
}

// An empty name names no file: taken, it would read as the option left
// out (an unset variable in a script, say).
auto fileName(const char* option, std::string CommandLine::*target) {
    return [=](CommandLine& line, const std::string& value) -> Failure {
        if (value.empty()) return invalid(option, value);
        line.*target = value;
        return std::nullopt;
    };
}

// The empty text marks a mode that is no output; isOutput rests on that, so a mode added to the
// table as an output needs its case here.
const char* outputOption(RunMode mode) {
    switch (mode) {
        case RunMode::Print: return "--print";
        case RunMode::Preview: return "--preview";
        case RunMode::FormInfo: return "--form-info";
        case RunMode::Ledger: return "--ledger";
        case RunMode::Journal: return "--journal";
        case RunMode::Sheets: return "--sheets";
        default: return "";
    }
}

bool isOutput(RunMode mode) { return *outputOption(mode) != '\0'; }

// Serves the options that write a file. The mode doubles as the record that an output was chosen:
// while it is Interactive none was, so "--print a.pdf --preview b.png" fails at the second one.
auto output(RunMode mode) {
    return [=](CommandLine& line, const std::string& value) -> Failure {
        if (value.empty()) return invalid(outputOption(mode), value);
        if (line.mode != RunMode::Interactive) return trUtf8(u8"Nur eine Ausgabe je Aufruf.");
        line.mode = mode;
        line.output = value;
        return std::nullopt;
    };
}

auto request(RunMode mode) {
    return [=](CommandLine& line, const std::string&) -> Failure {
        line.mode = mode;
        return std::nullopt;
    };
}

// Joins the outputs with commas and a final "und": for --dpi the list reads "--print, --form-info,
// --ledger und --journal".
std::string unusedWarning(const CommandLineOption& option) {
    std::string outputs;
    for (std::size_t k = 0; k < option.usedBy.size(); ++k) {
        if (k > 0) outputs += k + 1 == option.usedBy.size() ? trUtf8(u8" und ") : ", ";
        outputs += outputOption(option.usedBy[k]);
    }
    return std::string(trUtf8(u8"Die Option ")) + option.name + trUtf8(u8" wirkt nur bei ") + outputs +
           trUtf8(u8" und wird übergangen.");
}

// The pointer leads into the static table, which is not changed after it is built, so callers may
// keep it. An unknown name gives nullptr.
const CommandLineOption* optionNamed(const std::string& name) {
    const auto& options = commandLineOptions();
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&name](const CommandLineOption& option) { return name == option.name; });
    return found == options.end() ? nullptr : &*found;
}

// What the line asks that has no effect, though it can be taken.
std::vector<std::string> warningsOf(const CommandLine& line, const std::vector<const CommandLineOption*>& given) {
    std::vector<std::string> warnings;
    for (const CommandLineOption* option : given) {
        const auto& used = option->usedBy;
        // An empty usedBy means that the option suits every output, so it never warns. For
        // "--preview a.png --copies 2" the mode Preview is not in {Print} and --copies is
        // reported.
        if (isOutput(line.mode) && !used.empty() && std::find(used.begin(), used.end(), line.mode) == used.end()) {
            warnings.push_back(unusedWarning(*option));
        }
    }
    // Only a reversed range is reported: "7-3" warns that position 7 alone is printed, while "7-7"
    // passes silently.
    if (line.range && line.range->second < line.range->first) {
        const std::string first = std::to_string(line.range->first);
        warnings.push_back("--range " + first + "-" + std::to_string(line.range->second) +
                           trUtf8(u8" endet vor seinem Anfang; gedruckt wird nur die Position ") + first + ".");
    }
    return warnings;
}

}  // namespace

// Built at the first call and kept until the program ends, since parseCommandLine holds pointers
// into it. The order of the entries is their order in the usage. An entry with an empty valueName
// takes no value, and parseCommandLine refuses one given with "=".
const std::vector<CommandLineOption>& commandLineOptions() {
    using M = RunMode;
    static const std::vector<CommandLineOption> options = {
        {"--print", trKey(u8"AUS.pdf"), trKey(u8"druckt die Datensätze in eine PDF-Datei"), {}, output(M::Print)},
        {"--preview",
         trKey(u8"AUS.png"),
         trKey(u8"schreibt die Vorschau eines Datensatzes in ein PNG-Bild"),
         {},
         output(M::Preview)},
        {"--form-info",
         trKey(u8"AUS.pdf"),
         trKey(u8"druckt den Infodruck des Formulars in eine PDF-Datei"),
         {},
         output(M::FormInfo)},
        {"--ledger",
         trKey(u8"AUS.pdf"),
         trKey(u8"druckt die Artikel- und Kontenübersicht in eine PDF-Datei"),
         {},
         output(M::Ledger)},
        {"--journal",
         trKey(u8"AUS.pdf"),
         trKey(u8"druckt das Kundenjournal in eine PDF-Datei"),
         {},
         output(M::Journal)},
        {"--form", trKey(u8"F.frm"), trKey(u8"lädt das Formular"), {}, fileName("--form", &CommandLine::formFile)},
        {"--data", trKey(u8"D.dat"), trKey(u8"lädt die Datensätze"), {}, fileName("--data", &CommandLine::dataFile)},
        {"--articles",
         trKey(u8"A.art"),
         trKey(u8"lädt die Artikel und Konten"),
         {},
         fileName("--articles", &CommandLine::articleFile)},
        {"--range",
         trKey(u8"VON-BIS"),
         trKey(u8"druckt die Positionen VON bis BIS der sichtbaren Liste"),
         {M::Print},
         [](CommandLine& line, const std::string& value) -> Failure {
             line.range = numberPair(value, '-');
             if (!line.range) return invalid("--range", value);
             return std::nullopt;
         }},
        {"--selection",
         trKey(u8"POS"),
         trKey(u8"druckt nur die Position POS"),
         {M::Print},
         positiveNumber("--selection", &CommandLine::selection)},
        {"--copies",
         trKey(u8"N"),
         trKey(u8"druckt N Exemplare (1 bis 999)"),
         {M::Print},
         numberWithin("--copies", 1, MostCopies, &CommandLine::copies)},
        {"--dpi",
         trKey(u8"N"),
         trKey(u8"Auflösung der PDF-Datei in Punkten je Zoll (72 bis 2400)"),
         {M::Print, M::FormInfo, M::Ledger, M::Journal},
         numberWithin("--dpi", LeastDpi, MostDpi, &CommandLine::dpi)},
        {"--first-label",
         trKey(u8"N|next"),
         trKey(u8"beginnt beim Etikett N eines angebrochenen Bogens, mit next beim nächsten freien"),
         {M::Print},
         firstLabelPlace()},
        {"--csv",
         trKey(u8"ADRESSEN.csv"),
         trKey(u8"druckt jede Zeile der CSV-Datei als Datensatz (Serienbrief)"),
         {M::Print},
         fileName("--csv", &CommandLine::csvFile)},
        {"--csv-header",
         u8"",
         trKey(u8"nimmt die erste CSV-Zeile als Bezeichnungen der Felder 1 bis 19"),
         {M::Print},
         [](CommandLine& line, const std::string&) -> Failure {
             line.csvHeader = true;
             return std::nullopt;
         }},
        {"--sql",
         trKey(u8"URL"),
         trKey(u8"druckt jede Zeile der Abfrage --query (sqlite:PFAD oder postgresql://…)"),
         {M::Print},
         [](CommandLine& line, const std::string& value) -> Failure {
             // An empty address must not be stored: the checks in parseCommandLine read an empty
             // sqlUrl as the option not given.
             if (value.empty()) return invalid("--sql", value);
             if (auto refused = refusedDatabaseUrl(value)) return refused;
             line.sqlUrl = value;
             return std::nullopt;
         }},
        {"--query",
         trKey(u8"\"SELECT ...\""),
         trKey(u8"die Abfrage für --sql; ihre Spalten sind die Felder 1 bis 19"),
         {M::Print},
         [](CommandLine& line, const std::string& value) -> Failure {
             if (value.empty()) return invalid("--query", value);
             line.sqlQuery = value;
             return std::nullopt;
         }},
        {"--save",
         u8"",
         trKey(u8"speichert danach Daten, Formular und Artikel wie \"Alle\" beim Ende"),
         {M::Print, M::Preview},
         [](CommandLine& line, const std::string&) -> Failure {
             line.save = true;
             return std::nullopt;
         }},
        {"--record",
         trKey(u8"POS"),
         trKey(u8"zeigt in der Vorschau die Position POS"),
         {M::Preview},
         positiveNumber("--record", &CommandLine::record)},
        {"--whole-sheet",
         u8"",
         trKey(u8"zeigt in der Vorschau den ganzen ersten Bogen ab der Position"),
         {M::Preview},
         [](CommandLine& line, const std::string&) -> Failure {
             line.wholeSheet = true;
             return std::nullopt;
         }},
        {"--scroll",
         trKey(u8"X,Y"),
         trKey(u8"rollt die Vorschau um X und Y Zentimeter"),
         {M::Preview},
         [](CommandLine& line, const std::string& value) -> Failure {
             // "-2,5" scrolls by -2 and 5, since numberPair lets the first number carry a minus.
             // Both numbers are stored together or not at all.
             const auto scroll = numberPair(value, ',');
             if (!scroll) return invalid("--scroll", value);
             line.scrollX = scroll->first;
             line.scrollY = scroll->second;
             return std::nullopt;
         }},
        {"--sheet",
         trKey(u8"\"MARKE TEIL\""),
         trKey(u8"legt den Etikettenbogen in das Formular, z. B. \"Zweckform 3474\""),
         {M::Print, M::Preview},
         [](CommandLine& line, const std::string& value) -> Failure {
             line.sheet = value;
             return std::nullopt;
         }},
        {"--sheets",
         trKey(u8"[TEXT]"),
         trKey(u8"listet die Etikettenbögen, deren Marke, Teil oder Beschreibung TEXT enthält"),
         {},
         [](CommandLine& line, const std::string& value) -> Failure {
             // Does not go through output(), which refuses an empty value: here an empty text is
             // valid and stands for all sheets.
             if (line.mode != RunMode::Interactive) return trUtf8(u8"Nur eine Ausgabe je Aufruf.");
             line.mode = RunMode::Sheets;
             line.sheetsText = value;
             return std::nullopt;
         },
         true},
        {"--help", u8"", trKey(u8"zeigt diese Übersicht"), {}, request(M::Help)},
        {"-h", u8"", trKey(u8"zeigt diese Übersicht"), {}, request(M::Help)},
        {"--version", u8"", trKey(u8"zeigt die Version"), {}, request(M::Version)},
    };
    return options;
}

std::string commandLineUsage() {
    std::string usage = trUtf8(
        u8"Aufruf: orvanti [OPTION [WERT]]... [--]\n"
        u8"Ohne Optionen öffnet das Programm seine Dialoge; mit einer Ausgabe schreibt es\n"
        u8"sie ohne Bildschirm und endet: 0 geschrieben, 1 nicht geschrieben, 2 Aufruf falsch.\n"
        u8"Ein Wert folgt seiner Option als eigenes Argument oder nach \"=\" (--print=AUS.pdf),\n"
        u8"so auch ein Wert, der mit \"-\" beginnt; \"--\" beendet die Optionen.\n");
    // The first pass finds the longest head, the second pads each head to that width plus two
    // blanks. With a width of 20, "--copies N" takes 10 and gets 12 blanks.
    std::size_t width = 0;
    const auto head = [](const CommandLineOption& option) {
        return std::string(option.name) + (*option.valueName ? " " + trUtf8(option.valueName) : "");
    };
    for (const CommandLineOption& option : commandLineOptions()) width = std::max(width, head(option).size());
    for (const CommandLineOption& option : commandLineOptions()) {
        const std::string shown = head(option);
        usage += "  " + shown + std::string(width - shown.size() + 2, ' ') + trUtf8(option.help) + "\n";
    }
    return usage;
}

std::string versionText() { return std::string("orvanti ") + ProgramVersion + "\n"; }

namespace {

constexpr std::string_view EndOfOptions = "--";

// "--print=out.pdf": the option's name and the value after the first "=",
// which may begin with "-" or be empty.
struct NamedValue {
    std::string name;
    std::optional<std::string> value;
};
NamedValue splitAtEquals(const std::string& argument) {
    const auto equals = argument.find('=');
    // Only a long option is split, so "-h=x" stays whole and is unknown. Cutting at the first "="
    // keeps later ones in the value: "--query=SELECT 1 WHERE a=b" yields "SELECT 1 WHERE a=b".
    // Without "=" the value is nullopt, unlike "--print=", which gives an empty one.
    if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// A request for the usage or the version is answered whatever else the line
// holds, as a user who adds it to a failing line wants to read about it.
std::optional<RunMode> requestIn(const std::vector<std::string>& arguments) {
    // The whole argument is compared, so "--form=--help" is a value and no request, while "--form
    // --help" is answered with the usage. If both requests are there, the first wins.
    for (const std::string& argument : arguments) {
        if (argument == EndOfOptions) break;
        if (argument == "--help" || argument == "-h") return RunMode::Help;
        if (argument == "--version") return RunMode::Version;
    }
    return std::nullopt;
}

}  // namespace

// On failure commandLine is empty and error holds the text; on success error is empty, though
// there may be warnings. The first problem found ends the parsing, so one call reports one error.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    if (const std::optional<RunMode> request = requestIn(arguments)) {
        line.mode = *request;
        return {line, "", {}};
    }
    // Keeps every option taken, repeats included, in the order given; warningsOf and the check for
    // a missing output read it.
    std::vector<const CommandLineOption*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Tested before the name is looked up, as "--" is not in the table and would be reported
        // as an unknown option.
        if (arguments[i] == EndOfOptions) {
            // The program takes no file or text that is not an option's value.
            if (i + 1 < arguments.size()) {
                return {std::nullopt, trUtf8(u8"Nach -- nimmt das Programm nichts mehr an: ") + arguments[i + 1], {}};
            }
            break;
        }
        const NamedValue named = splitAtEquals(arguments[i]);
        const CommandLineOption* option = optionNamed(named.name);
        if (!option) return {std::nullopt, trUtf8(u8"Unbekannte Option: ") + named.name, {}};
        std::string value;
        // Used only for an option whose value may be left out: "--sheets -x" leaves "-x" to the
        // next round, while "--sheets=-x" takes it as the text.
        const bool valueGiven = i + 1 < arguments.size() && !arguments[i + 1].starts_with("-");
        if (named.value) {
            if (!*option->valueName)
                return {std::nullopt, trUtf8(u8"Die Option ") + named.name + trUtf8(u8" nimmt keinen Wert."), {}};
            value = *named.value;
        } else if (option->valueOptional) {
            if (valueGiven) value = arguments[++i];
        } else if (*option->valueName) {
            // "--print --save" lost a value: the next option is no file
            // name (a file of that name is still reached as ./--save).
            if (i + 1 >= arguments.size() || optionNamed(arguments[i + 1])) {
                return {std::nullopt, trUtf8(u8"Zur Option ") + arguments[i] + trUtf8(u8" fehlt der Wert."), {}};
            }
            // A value that begins with "-" but is no option's name is taken here, as in "--scroll
            // -2,5".
            value = arguments[++i];
        }
        // The line may be half filled when a value is refused; it is dropped and the caller gets
        // only the reason. An option without a value is handed an empty text.
        if (const Failure failure = option->take(line, value)) return {std::nullopt, *failure, {}};
        given.push_back(option);
    }
    // Options were given but none chose an output, as in "--form a.frm" alone. With no options at
    // all the mode stays Interactive and the line is accepted.
    if (line.mode == RunMode::Interactive && !given.empty()) {
        return {std::nullopt,
                trUtf8(u8"Es fehlt die Ausgabe (--print, --preview, --form-info, --ledger, --journal oder --sheets)."),
                {}};
    }
    if (line.range && line.selection)
        return {std::nullopt, trUtf8(u8"--range und --selection schließen sich aus."), {}};
    if (!line.csvFile.empty() &&
        (line.mode != RunMode::Print || line.range || line.selection || !line.dataFile.empty())) {
        return {std::nullopt, trUtf8(u8"--csv gilt nur mit --print, ohne --data, --range und --selection."), {}};
    }
    // As --sql excludes --csv further down, this also rules out --csv-header beside --sql.
    if (line.csvHeader && line.csvFile.empty()) return {std::nullopt, trUtf8(u8"--csv-header gilt nur mit --csv."), {}};
    // The records of a mail merge are no data file: saving them would put
    // the CSV rows in place of the data file's records.
    if (line.save && !line.csvFile.empty()) return {std::nullopt, trUtf8(u8"--save gilt nicht mit --csv."), {}};
    // The two sides differ exactly when one of the pair is missing. That works because neither
    // option stores an empty value.
    if (line.sqlUrl.empty() != line.sqlQuery.empty())
        return {std::nullopt, trUtf8(u8"--sql und --query gehören zusammen."), {}};
    if (!line.sqlUrl.empty() && (line.mode != RunMode::Print || line.range || line.selection ||
                                 !line.dataFile.empty() || !line.csvFile.empty() || line.save)) {
        return {std::nullopt,
                trUtf8(u8"--sql gilt nur mit --print, ohne --csv, --data, --range, --selection und --save."),
                {}};
    }
    return {line, "", warningsOf(line, given)};
}

}  // namespace orv
