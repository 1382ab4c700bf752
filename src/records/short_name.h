#pragma once

#include <set>
#include <string>
#include <string_view>

// File names in the 8.3 form a diskette's directory reports them in.

namespace orv {

// The short name of a file: a name that already fits 8.3 is upper-cased;
// a longer one keeps six characters of its base and a numeric tail ("~1")
// not yet taken in the folder, and three characters of its extension.
// Taken names are added to taken.
std::string shortFileName(std::string_view name, std::set<std::string>& taken);

// "*.TXT", "*.*" and the like against a short name, whatever the case.
[[nodiscard]] bool matchesPattern(std::string_view shortName, std::string_view pattern);

}  // namespace orv
