#pragma once

#include <memory>
#include <optional>
#include <string>

// Wave files. The path is handed over as a file name, never spliced into a
// command text.

namespace orv {

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the file to its end while the program's windows keep being
    // repainted. When it cannot be played, the message for the user, with
    // "|" breaking its lines.
    [[nodiscard]] virtual std::optional<std::string> playWave(const std::string& path) = 0;
};

// Plays through the system's sound server; without one every play fails at
// once with its message.
[[nodiscard]] std::unique_ptr<Sound> createSystemSound();

}  // namespace orv
