/*
 * Checks withSetting, which returns a settings text with one key set or removed, and settingIn,
 * which reads a key back. Both work on strings, so no file is needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/settings_file.h"

namespace orv::testing {
namespace {

// Setting a key changes its line alone, wherever the group stands.
TEST(SettingsFileTest, ASettingChangesItsOwnLineAndKeepsTheOthers) {
    struct Case {
        const char* content;
        std::optional<std::string> value;
        const char* written;
    };
    // Without a value the key is removed. A missing group is appended after a blank line, a
    // doubled k shrinks to one line, kk is not taken for k, and the changed line ends in a plain
    // \n even among \r\n lines.
    const Case cases[] = {
        {"", "7", "[g]\nk=7\n"},
        {"[a]\nx=1", "7", "[a]\nx=1\n\n[g]\nk=7\n"},
        {"[g]\r\nk=1\r\nm=2\r\n", "7", "[g]\r\nk=7\nm=2\r\n"},
        {"[g]\nm=2\n\n[a]\nk=1\n", "7", "[g]\nm=2\nk=7\n\n[a]\nk=1\n"},
        {"[g]\nk=1\nk=2\n", "7", "[g]\nk=7\n"},
        {"[g]\nk=1\nm=2\n", std::nullopt, "[g]\nm=2\n"},
        {"[a]\nk=1\n", std::nullopt, "[a]\nk=1\n"},
        {"[g]\nkk=1\n", "7", "[g]\nkk=1\nk=7\n"},
    };
    for (const Case& c : cases) {
        const std::string written = withSetting(c.content, "g", "k", c.value);
        EXPECT_EQ(written, c.written) << c.content;
        EXPECT_EQ(settingIn(written, "g", "k"), c.value) << c.content;
    }
}

// A file's path is a key, whatever it holds: it neither ends early nor
// starts a group or a line.
TEST(SettingsFileTest, AnyTextIsAKey) {
    const std::string keys[] = {"/home/a=b/x.frm", "[g]", "/tmp/zwei\nZeilen.frm", "/tmp/100%.frm", "a"};
    std::string content = "[g]\na=b=1\n";
    for (std::size_t k = 0; k < std::size(keys); ++k) content = withSetting(content, "g", keys[k], std::to_string(k));
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        EXPECT_EQ(settingIn(content, "g", keys[k]), std::to_string(k)) << keys[k];
    }
    // The line "a=b=1" splits at its first equals sign into key a and value b=1, so a key "a=b" is
    // found only in its escaped form.
    EXPECT_EQ(settingIn(content, "g", "a=b"), std::nullopt);
    EXPECT_NE(content.find("/home/a%3Db/x.frm="), std::string::npos);
    EXPECT_NE(content.find("%5Bg%5D="), std::string::npos);
    EXPECT_NE(content.find("/tmp/zwei%0AZeilen.frm="), std::string::npos);
}

}  // namespace
}  // namespace orv::testing
