#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// File names in the 8.3 form a diskette's directory reports them in.

namespace orv {

// The short names given in one folder, in the order its files are listed.
class ShortNames {
public:
    // The short name of a file: a name that already fits 8.3 is upper-cased;
    // a longer one keeps six characters of its base and the lowest numeric
    // tail ("~1") not yet taken in the folder, and three characters of its
    // extension.
    std::string of(std::string_view name);

private:
    std::set<std::string> taken_;
    // The lowest tail that may still be free, by the six characters of the
    // base and the extension that alone make up a tailed name: a folder of
    // many names alike is named in one pass.
    std::map<std::pair<std::string, std::string>, int> nextTail_;
};

// "*.TXT", "*.*" and the like against a short name, whatever the case.
[[nodiscard]] bool matchesPattern(std::string_view shortName, std::string_view pattern);

}  // namespace orv
