#include "platform/settings_file.h"

#include <cstdlib>

#include "platform/regular_file.h"

namespace orv {
namespace {

// A key with the characters that would end it or begin a group escaped.
std::string escapedKey(const std::string& key) {
    constexpr char Digits[] = "0123456789ABCDEF";
    constexpr unsigned char FirstPrintable = 0x20;
    constexpr unsigned char Delete = 0x7F;
    std::string escaped;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FirstPrintable || byte == Delete || c == '%' || c == '=' || c == '[' || c == ']') {
            escaped += '%';
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The lines of a settings text, each without its line end.
class SettingsLines {
public:
    explicit SettingsLines(std::string_view content) : rest_(content) {}

    // The next line as it stands in the text, with a carriage return it
    // ends with; nothing after the last.
    std::optional<std::string_view> next() {
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return line;
    }

private:
    std::string_view rest_;
};

std::string_view withoutReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool isGroupLine(std::string_view line) { return !line.empty() && line.front() == '['; }

bool isKeyLine(std::string_view line, const std::string& escaped) {
    return line.size() > escaped.size() && line.substr(0, escaped.size()) == escaped && line[escaped.size()] == '=';
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::optional<std::string> settingsFilePath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/orvanti/orvanti.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/orvanti/orvanti.conf";
    return std::nullopt;
}

std::optional<std::string> settingIn(std::string_view content, const std::string& group, const std::string& key) {
    const std::string escaped = escapedKey(key);
    const std::string groupLine = "[" + group + "]";
    SettingsLines lines(content);
    bool inGroup = false;
    while (const auto raw = lines.next()) {
        const std::string_view line = withoutReturn(*raw);
        if (isGroupLine(line)) {
            inGroup = line == groupLine;
        } else if (inGroup && isKeyLine(line, escaped)) {
            return std::string(line.substr(escaped.size() + 1));
        }
    }
    return std::nullopt;
}

std::string withSetting(std::string_view content, const std::string& group, const std::string& key,
                        const std::optional<std::string>& value) {
    const std::string escaped = escapedKey(key);
    const std::string groupLine = "[" + group + "]";
    const std::string keyLine = value ? escaped + "=" + *value + "\n" : std::string();
    std::string result;
    bool inGroup = false;
    bool groupSeen = false;
    bool written = false;
    // Where a new key line of the group goes: after its last line that is
    // not blank, before the blank lines that part it from the next group.
    std::size_t endOfGroup = 0;
    const auto leaveGroup = [&] {
        if (inGroup && !written) result.insert(endOfGroup, keyLine);
        if (inGroup) written = true;
    };
    SettingsLines lines(content);
    while (const auto raw = lines.next()) {
        const std::string_view line = withoutReturn(*raw);
        if (isGroupLine(line)) {
            leaveGroup();
            inGroup = line == groupLine;
            groupSeen = groupSeen || inGroup;
        } else if (inGroup && isKeyLine(line, escaped)) {
            // The first line of the key takes the value; any later one goes.
            if (!written) result += keyLine;
            written = true;
            endOfGroup = result.size();
            continue;
        }
        result.append(*raw).append("\n");
        if (inGroup && !isBlank(line)) endOfGroup = result.size();
    }
    leaveGroup();
    if (!groupSeen && value) {
        if (!result.empty() && !result.ends_with("\n\n")) result += "\n";
        result += groupLine + "\n" + keyLine;
    }
    return result;
}

std::optional<std::string> settingOf(const std::string& group, const std::string& key) {
    const std::optional<std::string> path = settingsFilePath();
    if (!path) return std::nullopt;
    const FileContent file = readRegularFile(path->c_str(), SettingsFileSizeLimit);
    if (!file.content) return std::nullopt;
    return settingIn(*file.content, group, key);
}

}  // namespace orv
