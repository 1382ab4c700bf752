#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

// The files service on a POSIX system. Names are turned from
// Windows-1252 into the system's UTF-8 and back.

namespace orv {

class PosixFileSystem : public FileSystem {
public:
    // A write beyond the user's file size limit fails like one on a full
    // disk instead of ending the program.
    PosixFileSystem();

    bool exists(const std::string& path) const override;
    FileContent readAll(const std::string& path, std::size_t sizeLimit) const override;
    FileContent readPart(const std::string& path, std::uint64_t offset, std::size_t length) const override;
    std::optional<FileIdentity> identityOf(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> replaceFile(const std::string& path, std::string_view content) override;
    [[nodiscard]] std::optional<std::string> appendToFile(const std::string& path, std::string_view content) override;
    std::string currentDirectory() const override;
    [[nodiscard]] bool setCurrentDirectory(const std::string& path) override;
    std::optional<std::vector<DirectoryEntry>> listDirectory(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    // ORVANTI_DRIVE_A / ORVANTI_DRIVE_B, else the keys A and B of the
    // [drives] group in the settings file orvanti/orvanti.conf of the
    // user's configuration folder.
    std::optional<std::string> driveFolder(char drive) const override;
    // In the settings file orvanti/orvanti.conf of the user's configuration
    // folder, in UTF-8; one that cannot be read whole is not replaced.
    std::optional<std::string> setting(const std::string& group, const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> storeSetting(const std::string& group, const std::string& key,
                                                          const std::optional<std::string>& value) override;
    std::optional<std::string> findIgnoringCase(const std::string& path) const override;
};

// A file written part by part that takes the place of its target only when
// it is whole, as a save does: the parts go into a temporary file beside the
// target, which commit() puts in its place. Gone without a commit, it
// leaves the target as it was. The first failure is kept; later parts are
// not written.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(std::string_view part);
    // A part could not be written: the file will not take the target's place.
    bool failed() const { return failure_.has_value(); }
    // Every byte on the disk and the file in its place, or why not.
    [[nodiscard]] std::optional<std::string> commit();

private:
    std::filesystem::path target_;
    std::string temporary_;
    int descriptor_ = -1;
    std::optional<std::string> failure_;
};

}  // namespace orv
