#pragma once

#include <optional>
#include <string>
#include <vector>

// The language the program speaks, chosen as desktop programs choose it:
// "[ui] language=" in the settings file, else the environment as gettext
// reads it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); German whenever
// neither names a language the program has a catalogue for.

namespace orv {

struct LanguageSources {
    std::optional<std::string> setting = {};  // [ui] language
    std::optional<std::string> languageList = {};
    std::optional<std::string> lcAll = {};
    std::optional<std::string> lcMessages = {};
    std::optional<std::string> lang = {};
};

[[nodiscard]] LanguageSources languageSourcesOfProcess();

// The languages asked for, most wanted first, as two-letter codes ("en").
[[nodiscard]] std::vector<std::string> wantedLanguages(const LanguageSources& sources);

// The folder of the compiled catalogues: "locale" beside the program or its
// build folder, else the installed share/locale.
[[nodiscard]] std::string localeFolder();

// Chooses the language for the shown texts; the result is shownLanguage().
void chooseLanguage();

}  // namespace orv
