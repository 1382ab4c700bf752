#pragma once

#include <optional>
#include <string>

// The settings file orvanti/orvanti.conf in the user's configuration folder
// (XDG_CONFIG_HOME, else ~/.config): "[group]" lines, each followed by its
// "key=value" lines. It is read only as a regular file of a sensible size,
// so a pipe or device in its place neither blocks nor fills the memory.

namespace orv {

constexpr std::size_t SettingsFileSizeLimit = 1 << 20;

// The value of the key in the group, in the system's UTF-8; nothing when
// the file, the group or the key is missing.
[[nodiscard]] std::optional<std::string> settingOf(const std::string& group, const std::string& key);

}  // namespace orv
