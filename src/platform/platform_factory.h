#pragma once

#include <memory>

#include "platform/services.h"

// Creates the real services on the windowing toolkit. The returned object
// owns them and must outlive every use of its services().

namespace orv {

class Platform {
public:
    virtual ~Platform() = default;
    virtual Services services() = 0;
};

std::unique_ptr<Platform> createPlatform(int& argc, char** argv);

}  // namespace orv
