#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

// The search of a folder by a pattern such as "*.TXT", as a diskette's
// directory answers it: visible entries only, matched by their 8.3 names.

namespace orv {

struct FoundEntry {
    std::string name;       // as the system gives it
    std::string shortName;  // in 8.3 form
    bool isDirectory = false;
    bool foreignName = false;  // see DirectoryEntry
};

// In byte order of the names; nothing when the folder cannot be read.
std::vector<FoundEntry> findEntries(const FileSystem& files, const std::string& folder, std::string_view pattern);

}  // namespace orv
