// parseNumber takes any text; what formatNumber writes reads back to the
// same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "text/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = orv::parseNumber(text);
    const std::string written = orv::formatNumber(value);
    if (orv::formatNumber(orv::parseNumber(written)) != written) std::abort();
    orv::truncateToInt(value);
    orv::floorNumber(value);
    return 0;
}
