// The CSV reader takes any bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "records/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A few rows kept, so that leaving out the rest is tried as well.
    constexpr std::size_t KeptRows = 3;
    (void)orv::readCsv(std::string_view(reinterpret_cast<const char*>(data), size), KeptRows);
    return 0;
}
