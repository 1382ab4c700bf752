#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace orv {

// Where a model's file lives and how it was on the disk when the program
// last read or wrote it, so that a save writes back where the file came
// from and notices when someone else changed it in between.
struct FileOrigin {
    // The whole path, from the root; empty while the model has no file.
    std::string path;
    // Nothing when there was no such file.
    std::optional<FileIdentity> identity;

    friend bool operator==(const FileOrigin&, const FileOrigin&) = default;
};

// The folder part of a whole path, without the last separator.
std::string folderOfPath(const std::string& path);
// The file's name within its folder: the part after the last slash. On this
// system a backslash is part of a name, no separator.
std::string nameInFolder(const std::string& path);

}  // namespace orv
