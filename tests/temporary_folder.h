/*
 * Gives tests files and settings of their own. The two classes change state of the whole process,
 * its current folder or its environment, and put it back when destroyed, so nested objects must go
 * in reverse order of their making; a copy would undo the same change twice.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace orv::testing {

// A fresh empty folder made the current directory for one test; the
// previous current directory comes back and the folder goes afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanti-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place with a unique ending and creates the folder, so
        // it needs a writable buffer.
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~TemporaryFolder() {
        // The folder is left before it is removed. The error code keeps a failed removal from
        // throwing out of the destructor.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The settings file orvanti/orvanti.conf in a folder of the test's own
// while it lives.
class OwnSettings {
public:
    explicit OwnSettings(const std::filesystem::path& folder) : folder_(folder) {
        if (const char* previous = getenv("XDG_CONFIG_HOME")) previous_ = previous;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~OwnSettings() {
        if (previous_.empty()) {
            unsetenv("XDG_CONFIG_HOME");
        } else {
            setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
        }
    }
    OwnSettings(const OwnSettings&) = delete;
    OwnSettings& operator=(const OwnSettings&) = delete;

    std::filesystem::path file() const { return folder_ / "orvanti" / "orvanti.conf"; }

private:
    std::filesystem::path folder_;
    std::string previous_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    // The unnamed stream closes at the end of the statement, so the content is written before the
    // caller goes on. Binary mode leaves line ends as given.
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orv::testing
