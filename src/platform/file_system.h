#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files service: existence, whole-file reading, safe replacing and
// appending. Names are Windows-1252 texts like every text of the program;
// relative names are taken from the current directory. Failures come back
// as a reason the user can read, never as an exception.

namespace orv {

// One entry of a folder as the system names it.
struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
    bool hidden = false;  // hidden or system entries
    // The system's name holds characters Windows-1252 has not; the name is
    // then the system's bytes.
    bool foreignName = false;
};

// What tells one state of a file on the disk from another: a rewrite, a
// replacement or a change of its length gives another identity.
struct FileIdentity {
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The whole content of a file, or why it could not be read.
struct FileContent {
    std::optional<std::string> content;
    std::string failure;
    bool tooLarge = false;  // the file holds more than the reader takes
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // True for a file (or anything else but a folder) of that name.
    virtual bool exists(const std::string& path) const = 0;
    // A regular file of at most sizeLimit bytes; devices, pipes and sockets
    // are refused without waiting for them, and of a larger file no more
    // than sizeLimit + 1 bytes are read.
    virtual FileContent readAll(const std::string& path, std::size_t sizeLimit) const = 0;
    // At most length bytes from offset on, for files read piece by piece:
    // fewer at the end of the file, none beyond it.
    virtual FileContent readPart(const std::string& path, std::uint64_t offset, std::size_t length) const = 0;
    // The identity of the file a name leads to, through symbolic links;
    // nothing when there is no such file.
    virtual std::optional<FileIdentity> identityOf(const std::string& path) const = 0;
    // Writes the content beside the target and puts it in the target's place
    // only when every byte is on the disk, so a failed or interrupted save
    // leaves the previous file as it was. A symbolic link stays and the file
    // it leads to is replaced; a file whose permissions forbid writing is
    // left alone. The reason on failure.
    [[nodiscard]] virtual std::optional<std::string> replaceFile(const std::string& path, std::string_view content) = 0;
    // Adds the content to the end of the file in one write, creating it when
    // it does not exist; a failed write leaves the file as long as it was.
    // The content starts on a line of its own: after a last line without its
    // end a CR LF comes first. The reason on failure.
    [[nodiscard]] virtual std::optional<std::string> appendToFile(const std::string& path,
                                                                  std::string_view content) = 0;
    virtual std::string currentDirectory() const = 0;
    // False when there is no such folder.
    [[nodiscard]] virtual bool setCurrentDirectory(const std::string& path) = 0;
    // The entries of a folder in byte order of their names, without "." and
    // "..", or nothing when the folder cannot be read.
    virtual std::optional<std::vector<DirectoryEntry>> listDirectory(const std::string& path) const = 0;
    // True for a folder of that name.
    virtual bool isDirectory(const std::string& path) const = 0;
    // The folder that stands for a diskette drive ('A' or 'B'), as the user
    // set it; nothing when it is not set.
    virtual std::optional<std::string> driveFolder(char drive) const = 0;
    // The user's setting of the key in the group; nothing when it is not
    // set or cannot be read.
    virtual std::optional<std::string> setting(const std::string& group, const std::string& key) const = 0;
    // Sets the key of the group to the value, or takes it out for none;
    // the user's other settings stay as they are. The value holds no line
    // break. The reason on failure.
    [[nodiscard]] virtual std::optional<std::string> storeSetting(const std::string& group, const std::string& key,
                                                                  const std::optional<std::string>& value) = 0;
    // The file a path names on a system that ignores case, as forms made
    // there name their files: every part of the path matched whatever its
    // case, a backslash separating parts like a slash. The path itself when
    // it exists as written; nothing when there is no such file.
    virtual std::optional<std::string> findIgnoringCase(const std::string& path) const = 0;
};

}  // namespace orv
