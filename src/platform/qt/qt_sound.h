#pragma once

#include "platform/sound.h"

// Wave files decoded by libsndfile (PCM, ADPCM, A-law and more) and played
// through the sound server's simple API on a worker thread, while the caller
// waits in a nested event loop that keeps the windows painted.

namespace orv {

class QtSound : public Sound {
public:
    std::optional<std::string> playWave(const std::string& path) override;
};

}  // namespace orv
