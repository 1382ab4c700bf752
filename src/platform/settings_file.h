#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings file orvanti/orvanti.conf in the user's configuration folder
// (XDG_CONFIG_HOME, else ~/.config): "[group]" lines, each followed by its
// "key=value" lines. It is read only as a regular file of a sensible size,
// so a pipe or device in its place neither blocks nor fills the memory.

namespace orv {

constexpr std::size_t SettingsFileSizeLimit = 1 << 20;

// The value of the key in the group, in the system's UTF-8; nothing when
// the file, the group or the key is missing.
[[nodiscard]] std::optional<std::string> settingOf(const std::string& group, const std::string& key);

// Where the settings file is; nothing without a home.
[[nodiscard]] std::optional<std::string> settingsFilePath();

// The same for the text of a settings file. A key is written with "%",
// "=", "[", "]" and control characters as "%" and two hex digits, so that
// any text (a file's path) can be one: "a=b" is the key "a%3Db".
[[nodiscard]] std::optional<std::string> settingIn(std::string_view content, const std::string& group,
                                                   const std::string& key);
// The text with the key of the group set to the value, or taken out for
// none; every other line as it was. A missing group is added at the end.
// The value holds no line break.
[[nodiscard]] std::string withSetting(std::string_view content, const std::string& group, const std::string& key,
                                      const std::optional<std::string>& value);

}  // namespace orv
