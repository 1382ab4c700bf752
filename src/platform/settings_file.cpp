/*
 * Looks up one value by reading the whole settings file anew on each call and scanning it line by
 * line, so an edit takes effect at the next lookup.
 */
#include "platform/settings_file.h"

#include <cstdlib>
#include <string_view>

#include "platform/regular_file.h"

namespace orv {
namespace {

std::optional<std::string> settingsPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/orvanti/orvanti.conf";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/orvanti/orvanti.conf";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> settingOf(const std::string& group, const std::string& key) {
    const std::optional<std::string> path = settingsPath();
    if (!path) return std::nullopt;
    const FileContent file = readRegularFile(path->c_str(), SettingsFileSizeLimit);
    if (!file.content) return std::nullopt;
    std::string_view rest = *file.content;
    bool inGroup = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            // The whole line must match, and any other line starting with a bracket ends the
            // group.
            inGroup = line == "[" + group + "]";
        } else if (inGroup && line.size() > key.size() && line.substr(0, key.size()) == key &&
                   line[key.size()] == '=') {
            return std::string(line.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

}  // namespace orv
