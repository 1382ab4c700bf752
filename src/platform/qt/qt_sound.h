#pragma once

#include <memory>
#include <string>

#include "platform/sound.h"

// Wave files decoded by libsndfile (PCM, ADPCM, A-law and more) and played
// through the sound server's simple API on a worker thread, while the caller
// waits in a nested event loop that keeps the windows painted. Both
// libraries are loaded when the first file is played, so that a run which
// plays nothing never loads them.

namespace orv {

struct SoundLibraries;

class QtSound : public Sound {
public:
    // The decoder's and the sound server's shared libraries, by file name.
    QtSound(std::string decoderLibrary = "libsndfile.so.1", std::string serverLibrary = "libpulse-simple.so.0");
    ~QtSound() override;

    [[nodiscard]] std::optional<std::string> playWave(const std::string& path) override;

private:
    const std::string decoderLibrary_;
    const std::string serverLibrary_;
    // Loaded at the first play; null when a library or one of its functions is missing.
    std::unique_ptr<SoundLibraries> libraries_;
    bool loadTried_ = false;
};

}  // namespace orv
