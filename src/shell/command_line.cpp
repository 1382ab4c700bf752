#include "shell/command_line.h"

// Messages here go to the terminal, so they are written in UTF-8.

#include <charconv>
#include <map>

namespace orv {
namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A-B" or "X,Y".
std::optional<std::pair<int, int>> numberPair(const std::string& text, char separator) {
    const auto cut = text.find(separator, 1);
    if (cut == std::string::npos) return std::nullopt;
    const auto first = wholeNumber(text.substr(0, cut));
    const auto second = wholeNumber(text.substr(cut + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

const std::map<std::string, RunMode> Modes{
    {"--print", RunMode::Print},       {"--preview", RunMode::Preview}, {"--form-info", RunMode::FormInfo},
    {"--ledger", RunMode::Ledger},     {"--journal", RunMode::Journal},
};

}  // namespace

const char* const CommandLineUsage =
    "Aufruf: orvanti [--print OUT.pdf [--form F.frm] [--data D.dat] [--articles A.art]\n"
    "                 [--range VON-BIS | --selection POS] [--copies N] [--dpi N] [--first-label N]\n"
    "                 [--csv ADRESSEN.csv [--csv-header]]]\n"
    "        orvanti --preview OUT.png [--form F] [--data D] [--record POS] [--scroll X,Y]\n"
    "        orvanti --form-info OUT.pdf [--form F]\n"
    "        orvanti --ledger OUT.pdf [--articles A]\n"
    "        orvanti --journal OUT.pdf [--articles A]\n";

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--csv-header") {
            line.csvHeader = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return {std::nullopt, "Zur Option " + option + " fehlt der Wert."};
        const std::string& value = arguments[++i];
        const auto bad = [&] { return ParsedCommandLine{std::nullopt, "Ungültiger Wert für " + option + ": " + value}; };
        if (const auto mode = Modes.find(option); mode != Modes.end()) {
            if (line.mode != RunMode::Interactive) return {std::nullopt, "Nur eine Ausgabe je Aufruf."};
            line.mode = mode->second;
            line.output = value;
        } else if (option == "--form") {
            line.formFile = value;
        } else if (option == "--data") {
            line.dataFile = value;
        } else if (option == "--articles") {
            line.articleFile = value;
        } else if (option == "--csv") {
            line.csvFile = value;
        } else if (option == "--range") {
            line.range = numberPair(value, '-');
            if (!line.range) return bad();
        } else if (option == "--selection" || option == "--record" || option == "--copies" || option == "--dpi" ||
                   option == "--first-label") {
            const auto number = wholeNumber(value);
            if (!number || *number < 1) return bad();
            if (option == "--selection") line.selection = *number;
            if (option == "--record") line.record = *number;
            if (option == "--copies") line.copies = *number;
            if (option == "--dpi") line.dpi = *number;
            if (option == "--first-label") line.firstLabel = *number;
        } else if (option == "--scroll") {
            const auto scroll = numberPair(value, ',');
            if (!scroll) return bad();
            line.scrollX = scroll->first;
            line.scrollY = scroll->second;
        } else {
            return {std::nullopt, "Unbekannte Option: " + option};
        }
    }
    if (line.mode == RunMode::Interactive && !arguments.empty()) {
        return {std::nullopt, "Es fehlt die Ausgabe (--print, --preview, --form-info, --ledger oder --journal)."};
    }
    if (line.range && line.selection) return {std::nullopt, "--range und --selection schließen sich aus."};
    if (!line.csvFile.empty() &&
        (line.mode != RunMode::Print || line.range || line.selection || !line.dataFile.empty())) {
        return {std::nullopt, "--csv gilt nur mit --print, ohne --data, --range und --selection."};
    }
    if (line.csvHeader && line.csvFile.empty()) return {std::nullopt, "--csv-header gilt nur mit --csv."};
    return {line, ""};
}

}  // namespace orv
