/*
 * Splits a whole path at its last slash into folder and name; the root keeps its slash.
 */
#include "files/file_origin.h"

namespace orv {

std::string folderOfPath(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) return {};
    return cut == 0 ? std::string("/") : path.substr(0, cut);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string nameInFolder(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace orv
