#pragma once

#include <cstdint>

namespace orv {

// 24-bit colour with red in the low byte, as the form file stores it.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace orv
