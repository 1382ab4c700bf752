#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/language_choice.h"
#include "text/catalogue_file.h"
#include "text/translate.h"

// The message catalogue: every text of the template has a finished English
// entry that keeps the texts' line separators, line ends and outer blanks,
// and the compiled catalogue reaches the program in Windows-1252.

namespace orv::testing {
namespace {

struct Entry {
    std::string msgctxt, msgid, msgstr;
    bool fuzzy = false;
};

// The entries of a po file, its header left out; strings as they stand
// there, escapes and all.
std::vector<Entry> entriesOf(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<Entry> entries;
    Entry entry;
    std::string* field = nullptr;
    const auto finish = [&] {
        if (field && !entry.msgid.empty()) entries.push_back(entry);
        entry = Entry{};
        field = nullptr;
    };
    const auto quoted = [](const std::string& line) {
        const std::size_t open = line.find('"');
        return line.substr(open + 1, line.size() - open - 2);
    };
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) {
            finish();
        } else if (line.starts_with("#,") && line.find("fuzzy") != std::string::npos) {
            entry.fuzzy = true;
        } else if (line.starts_with("msgctxt ")) {
            field = &entry.msgctxt;
            *field = quoted(line);
        } else if (line.starts_with("msgid ")) {
            field = &entry.msgid;
            *field = quoted(line);
        } else if (line.starts_with("msgstr ")) {
            field = &entry.msgstr;
            *field = quoted(line);
        } else if (line.starts_with("\"") && field) {
            *field += quoted(line);
        }
    }
    finish();
    return entries;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::size_t trailingBlanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? text.size() : text.size() - 1 - last;
}

TEST(CatalogueTest, EveryTextOfTheTemplateHasAFinishedEnglishEntryOfTheSameShape) {
    std::map<std::string, Entry> english;
    // A text is its context and its German words.
    for (const Entry& entry : entriesOf(ORVANTI_PO_DIR "/en.po")) english[entry.msgctxt + '\x04' + entry.msgid] = entry;
    const std::vector<Entry> texts = entriesOf(ORVANTI_PO_DIR "/orvanti.pot");
    ASSERT_GT(texts.size(), 400U);
    for (const Entry& text : texts) {
        SCOPED_TRACE(text.msgid);
        const auto found = english.find(text.msgctxt + '\x04' + text.msgid);
        ASSERT_NE(found, english.end()) << "no English entry";
        const Entry& entry = found->second;
        EXPECT_FALSE(entry.fuzzy);
        ASSERT_FALSE(entry.msgstr.empty()) << "untranslated";
        // Message boxes split their text and their buttons at "|".
        EXPECT_EQ(countOf(entry.msgstr, "|"), countOf(text.msgid, "|"));
        EXPECT_EQ(countOf(entry.msgstr, "\\n"), countOf(text.msgid, "\\n"));
        for (const char* placeholder : {"%1", "%2"}) {
            EXPECT_EQ(countOf(entry.msgstr, placeholder), countOf(text.msgid, placeholder)) << placeholder;
        }
        // A piece of a text that something follows keeps the blank before it
        // (a piece that ends the sentence may drop its leading one: " sein." is ".").
        EXPECT_EQ(trailingBlanks(entry.msgstr) > 0, trailingBlanks(text.msgid) > 0);
    }
}

class ShownLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { static_cast<void>(useLanguage("de", ORVANTI_LOCALE_DIR)); }
};

TEST_F(ShownLanguageTest, EnglishArrivesInWindows1252AndGermanIsTheKeyItself) {
    EXPECT_EQ(tr(u8"Löschen"), "L\xF6schen");
    EXPECT_EQ(trUtf8(u8"Löschen"), "Löschen");
    EXPECT_EQ(trIn("im Satz", u8"Datenbank"), "Datenbank");
    EXPECT_EQ(shownLanguage(), "de");
    EXPECT_FALSE(useLanguage("xx", ORVANTI_LOCALE_DIR));
    EXPECT_EQ(tr(u8"Löschen"), "L\xF6schen");

    ASSERT_TRUE(useLanguage("en", ORVANTI_LOCALE_DIR));
    EXPECT_EQ(shownLanguage(), "en");
    EXPECT_EQ(tr(u8"Löschen"), "Delete");
    EXPECT_EQ(tr(u8"Ja|Nein"), "Yes|No");
    // Curved quotes of the translation are Windows-1252 bytes, and so is a
    // text the catalogue does not hold.
    EXPECT_EQ(tr(u8"Die Art „"), "The barcode type \x93");
    EXPECT_EQ(tr(u8"Grüße, nicht im Katalog"),
              "Gr\xFC\xDF"
              "e, nicht im Katalog");
    EXPECT_EQ(tr(u8""), "");
    EXPECT_EQ(trUtf8(u8"Die Art „"), "The barcode type “");
    // One German word, two English ones.
    EXPECT_EQ(tr(u8"Datenbank"), "Database");
    EXPECT_EQ(trIn("im Satz", u8"Datenbank"), "database");
    // The form dialog and the form info name a slot's type alike.
    EXPECT_EQ(tr(u8"Datentyp"), tr(u8"Datensatztyp"));
    EXPECT_EQ(tr(u8"Datensatznummer"), "Field number");

    ASSERT_TRUE(useLanguage("de", ORVANTI_LOCALE_DIR));
    EXPECT_EQ(tr(u8"Löschen"), "L\xF6schen");
}

std::string englishCatalogue() {
    std::ifstream file(std::string(ORVANTI_LOCALE_DIR) + "/en/LC_MESSAGES/orvanti.mo", std::ios::binary);
    EXPECT_TRUE(file);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A cut-off or damaged catalogue is no catalogue: gettext would read beyond
// its end, and the program stays German instead.
TEST_F(ShownLanguageTest, ADamagedCatalogueLeavesTheTextsGerman) {
    const std::string whole = englishCatalogue();
    ASSERT_TRUE(isSoundCatalogue(whole));
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{27}, std::size_t{28}, std::size_t{3000}, whole.size() / 2, whole.size() - 1}) {
        EXPECT_FALSE(isSoundCatalogue(whole.substr(0, length))) << length;
    }
    std::string farOffset = whole;
    farOffset[16] = '\xFF';  // the table of translations behind the end
    EXPECT_FALSE(isSoundCatalogue(farOffset));
    EXPECT_FALSE(isSoundCatalogue("garbage\n"));

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvanti-damaged-catalogue";
    std::filesystem::create_directories(folder / "en" / "LC_MESSAGES");
    std::ofstream(folder / "en" / "LC_MESSAGES" / "orvanti.mo", std::ios::binary) << whole.substr(0, 3000);
    EXPECT_FALSE(useLanguage("en", folder.string()));
    EXPECT_EQ(shownLanguage(), "de");
    EXPECT_EQ(tr(u8"Löschen"), "L\xF6schen");
    std::filesystem::remove_all(folder);
}

TEST(LanguageChoiceTest, TheSettingComesFirstThenTheEnvironmentAsGettextReadsIt) {
    using Wanted = std::vector<std::string>;
    const struct {
        LanguageSources sources;
        Wanted wanted;
    } cases[] = {
        {{}, {}},
        {{.lang = "en_GB.UTF-8"}, {"en"}},
        {{.lang = "C.UTF-8"}, {}},
        {{.lang = "POSIX"}, {}},
        {{.lcMessages = "en_US.UTF-8", .lang = "de_DE.UTF-8"}, {"en"}},
        {{.lcAll = "de_AT@euro", .lcMessages = "en_US", .lang = "en_US"}, {"de"}},
        // LANGUAGE is a list, before the locale, also under the C locale.
        {{.languageList = "fr:en_GB", .lang = "de_DE.UTF-8"}, {"fr", "en", "de"}},
        {{.languageList = "en", .lcAll = "C"}, {"en"}},
        {{.languageList = ":", .lang = "en_US"}, {"en"}},
        // The settings file overrides the environment, in both directions.
        {{.setting = "en", .languageList = "de", .lang = "de_DE"}, {"en"}},
        {{.setting = "de", .languageList = "en", .lang = "en_US"}, {"de"}},
        {{.setting = "", .lang = "en_US"}, {"en"}},
        // Only a language code names a language, never a path.
        {{.setting = "../../tmp/x", .lang = "en_US"}, {"en"}},
        {{.languageList = "/tmp/x:english:EN:en", .lang = "C"}, {"en"}},
    };
    for (const auto& [sources, wanted] : cases) {
        EXPECT_EQ(wantedLanguages(sources), wanted)
            << sources.setting.value_or("-") << " " << sources.languageList.value_or("-") << " "
            << sources.lcAll.value_or("-") << " " << sources.lcMessages.value_or("-") << " "
            << sources.lang.value_or("-");
    }
}

}  // namespace
}  // namespace orv::testing
