#include "platform/language_choice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/settings_file.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr const char* SourceLanguage = "de";

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// "en_GB.UTF-8@euro" names "en"; "C", "POSIX" and anything but a code of
// two or three small letters name no language (a language becomes part of
// the catalogue's path).
std::optional<std::string> languageOfLocale(const std::string& locale) {
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    const bool code = language.size() >= 2 && language.size() <= 3 &&
                      std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!code) return std::nullopt;
    return language;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string programFolder() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return ".";
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

}  // namespace

LanguageSources languageSourcesOfProcess() {
    return {settingOf("ui", "language"), environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
            environment("LANG")};
}

std::vector<std::string> wantedLanguages(const LanguageSources& sources) {
    if (sources.setting) {
        if (const auto language = languageOfLocale(*sources.setting)) return {*language};
    }
    // As gettext: the first of LC_ALL, LC_MESSAGES, LANG that is set is the
    // locale; LANGUAGE, a list, comes before it, here also under the "C"
    // locale, so that LANGUAGE alone is enough.
    const std::optional<std::string>& locale =
        sources.lcAll ? sources.lcAll : (sources.lcMessages ? sources.lcMessages : sources.lang);
    std::vector<std::string> wanted;
    if (sources.languageList) {
        std::string rest = *sources.languageList;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = languageOfLocale(rest.substr(0, colon))) wanted.push_back(*language);
            rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        }
    }
    if (locale) {
        if (const auto language = languageOfLocale(*locale)) wanted.push_back(*language);
    }
    return wanted;
}

std::string localeFolder() {
    const std::string folder = programFolder();
    for (const std::string& candidate : {folder + "/locale", folder + "/../locale", folder + "/../share/locale"}) {
        if (isFolder(candidate)) return candidate;
    }
    return folder + "/../share/locale";
}

void chooseLanguage() {
    const std::string folder = localeFolder();
    for (const std::string& language : wantedLanguages(languageSourcesOfProcess())) {
        if (useLanguage(language, folder)) return;
    }
    static_cast<void>(useLanguage(SourceLanguage, folder));
}

}  // namespace orv
