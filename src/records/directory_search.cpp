#include "records/directory_search.h"

#include <set>

#include "records/short_name.h"

namespace orv {

std::vector<FoundEntry> findEntries(const FileSystem& files, const std::string& folder, std::string_view pattern) {
    std::vector<FoundEntry> found;
    const auto entries = files.listDirectory(folder);
    if (!entries) return found;
    std::set<std::string> taken;  // short names already given in the folder
    for (const DirectoryEntry& entry : *entries) {
        if (entry.hidden) continue;
        std::string shortName = shortFileName(entry.name, taken);
        if (matchesPattern(shortName, pattern)) found.push_back({entry.name, std::move(shortName), entry.isDirectory, entry.foreignName});
    }
    return found;
}

}  // namespace orv
