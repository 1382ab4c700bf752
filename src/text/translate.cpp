#include "text/translate.h"

#include <libintl.h>

#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "text/catalogue_file.h"
#include "text/codepage.h"
#include "text/cp1252_literal.h"

namespace orv {
namespace {

constexpr const char* SourceLanguage = "de";

std::string& chosenLanguage() {
    static std::string language = SourceLanguage;
    return language;
}

// A catalogue is far smaller; a larger file is none.
constexpr off_t CatalogueSizeLimit = off_t{16} * 1024 * 1024;

// gettext reads the catalogue itself later, and only one that holds
// together: a damaged one would make it read beyond the file.
bool catalogueUsable(const std::string& language, const std::string& localeFolder) {
    const std::string path = localeFolder + "/" + language + "/LC_MESSAGES/" + TextDomain + ".mo";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > CatalogueSizeLimit) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    return isSoundCatalogue(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

// gettext reads the language from LANGUAGE only while the messages' locale is
// not plain "C"; C.UTF-8 always exists and lets it do so. A toolkit that sets
// the locale from the environment later may bring "C" back.
void letLanguageCount() {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages && (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
}

const char* lookUp(const char* key) {
    letLanguageCount();
    return ::dgettext(TextDomain, key);
}

}  // namespace

std::string tr(const char8_t* german) {
    const char* key = reinterpret_cast<const char*>(german);
    // The empty key is the catalogue's header, never a text.
    if (chosenLanguage() == SourceLanguage || !*german) return cp1252(german);
    const char* shown = lookUp(key);
    // gettext hands back the key itself, still UTF-8, when it has no translation.
    if (shown == key) return cp1252(german);
    return shown;
}

std::string trIn(const char* context, const char8_t* german) {
    if (chosenLanguage() == SourceLanguage) return cp1252(german);
    // gettext keeps a context before its text, parted by EOT.
    const std::string key = std::string(context) + '\004' + reinterpret_cast<const char*>(german);
    const char* shown = lookUp(key.c_str());
    if (shown == key.c_str()) return cp1252(german);
    return shown;
}

std::string trUtf8(const char8_t* german) { return cp1252ToUtf8(tr(german)); }

bool useLanguage(const std::string& language, const std::string& localeFolder) {
    if (language == SourceLanguage) {
        chosenLanguage() = SourceLanguage;
        return true;
    }
    if (!catalogueUsable(language, localeFolder)) return false;
    ::bindtextdomain(TextDomain, localeFolder.c_str());
    ::bind_textdomain_codeset(TextDomain, "CP1252");
    ::setenv("LANGUAGE", language.c_str(), 1);
    chosenLanguage() = language;
    return true;
}

const std::string& shownLanguage() { return chosenLanguage(); }

}  // namespace orv
