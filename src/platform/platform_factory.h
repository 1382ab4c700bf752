#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"

// Creates the real services on the windowing toolkit. The returned object
// owns them and must outlive every use of its services().

namespace orv {

class Platform {
public:
    virtual ~Platform() = default;
    virtual Services services() = 0;
    // Writes what a plain window shows into a PNG file, whole or not at all
    // (as a save does); the reason when the window is not open or the file
    // cannot be written.
    [[nodiscard]] virtual std::optional<std::string> saveWindowImage(int window, const std::string& path) = 0;
};

[[nodiscard]] std::unique_ptr<Platform> createPlatform(int& argc, char** argv);

}  // namespace orv
