#pragma once

#include <string>

// Wave files. The path is handed over as a file name, never spliced into a
// command text.

namespace orv {

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the file to its end while the program keeps repainting; false
    // when it cannot be played.
    virtual bool playWave(const std::string& path) = 0;
};

}  // namespace orv
