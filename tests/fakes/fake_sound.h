#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace orv::testing {

// Plays nothing; writes "playWave <path>" into the log it is given and
// answers with the scripted failure, if any.
class FakeSound : public Sound {
public:
    explicit FakeSound(std::vector<std::string>& log) : log_(log) {}

    std::optional<std::string> failure;

    std::optional<std::string> playWave(const std::string& path) override {
        log_.push_back("playWave " + path);
        return failure;
    }

private:
    std::vector<std::string>& log_;
};

}  // namespace orv::testing
