/*
 * Lists a folder and keeps the visible entries whose short name, not the system's, fits the
 * pattern. An unreadable folder gives the same empty result as no match.
 */
#include "records/directory_search.h"

#include "records/short_name.h"

namespace orv {

std::vector<FoundEntry> findEntries(const FileSystem& files, const std::string& folder, std::string_view pattern) {
    std::vector<FoundEntry> found;
    const auto entries = files.listDirectory(folder);
    if (!entries) return found;
    ShortNames shortNames;
    for (const DirectoryEntry& entry : *entries) {
        // Hidden entries are passed over before a short name is asked for.
        if (entry.hidden) continue;
        std::string shortName = shortNames.of(entry.name);
        if (matchesPattern(shortName, pattern))
            found.push_back({entry.name, std::move(shortName), entry.isDirectory, entry.foreignName});
    }
    return found;
}

}  // namespace orv
