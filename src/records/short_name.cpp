#include "records/short_name.h"

#include <algorithm>
#include <string>

#include "text/numbers.h"

namespace orv {
namespace {

constexpr std::size_t ShortBaseLength = 8;

unsigned char upper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 32);
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<unsigned char>(byte - 32);
    return byte;
}

bool allowedInShortName(unsigned char byte) {
    static const std::string_view refused = " .\"*+,/:;<=>?[\\]|";
    return byte > 32 && refused.find(static_cast<char>(byte)) == std::string_view::npos;
}

// Upper-case and without what a short name cannot hold; reports whether
// anything had to go.
std::string cleaned(std::string_view part, bool& lossy) {
    std::string out;
    for (char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || byte == '.') {
            lossy = true;
        } else if (!allowedInShortName(byte)) {
            out += '_';
            lossy = true;
        } else {
            out += static_cast<char>(upper(byte));
        }
    }
    return out;
}

bool sameCharacter(char patternChar, char textChar) {
    return patternChar == '?' ||
           upper(static_cast<unsigned char>(patternChar)) == upper(static_cast<unsigned char>(textChar));
}

// "*" for any run of characters, "?" for any one. Iterative, going back
// only to the last "*": time grows with the product of the lengths at
// worst, whatever the number of stars (runs of them count as one anyway).
bool wildcardMatch(std::string_view text, std::string_view pattern) {
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;  // pattern position after the last star
    std::size_t starText = 0;                     // text position that star stands at
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            while (p < pattern.size() && pattern[p] == '*') ++p;
            starAt = p;
            starText = t;
        } else if (p < pattern.size() && sameCharacter(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::string ShortNames::of(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot != 0;
    bool lossy = false;
    std::string base = cleaned(hasExtension ? name.substr(0, dot) : name, lossy);
    std::string extension = hasExtension ? cleaned(name.substr(dot + 1), lossy) : std::string();
    if (base.size() > 8 || extension.size() > 3 || base.empty()) lossy = true;
    if (extension.size() > 3) extension.resize(3);
    const std::string suffix = extension.empty() ? std::string() : "." + extension;

    std::string result = base + suffix;
    if (lossy || taken_.count(result) != 0) {
        // Names are only ever added: the tails below the last one given
        // for these characters are still taken.
        int& tail = nextTail_.try_emplace({base.substr(0, ShortBaseLength - 2), suffix}, 1).first->second;
        for (;; ++tail) {
            const std::string marker = "~" + formatNumber(tail);
            result = base.substr(0, ShortBaseLength - std::min(marker.size(), ShortBaseLength)) + marker + suffix;
            if (taken_.count(result) == 0) break;
        }
        ++tail;
    }
    taken_.insert(result);
    return result;
}

bool matchesPattern(std::string_view shortName, std::string_view pattern) {
    // As on a diskette, a name without extension still matches "*.*".
    const std::string name =
        shortName.find('.') == std::string_view::npos ? std::string(shortName) + "." : std::string(shortName);
    return wildcardMatch(name, pattern);
}

}  // namespace orv
