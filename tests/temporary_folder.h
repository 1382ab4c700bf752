/*
 * Gives a test a folder of its own to work in, which lives as long as the object, and helpers that
 * write and read whole files byte for byte.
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
        // mkdtemp replaces the six X in the string itself, so it needs writable memory.
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~TemporaryFolder() {
        // The folder is left before it is deleted. Errors in deleting are dropped, so that they
        // throw nothing out of the destructor.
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

inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orv::testing
