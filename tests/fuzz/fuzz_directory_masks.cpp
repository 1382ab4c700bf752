// A directory mask and a file name of any bytes, split at the first NUL:
// the match ends in time whatever the mask, and the name's 8.3 form is
// found however often it is taken.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "records/short_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view mask = input.substr(0, split);
    const std::string_view name = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    orv::ShortNames folder;
    for (int round = 0; round < 3; ++round) {
        const std::string shortName = folder.of(name);
        (void)orv::matchesPattern(shortName, mask);
    }
    (void)orv::matchesPattern(name, mask);
    return 0;
}
