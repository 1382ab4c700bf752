// The sheet catalogue's reader takes any bytes through expat, and every
// sheet it gives can be written for the list and the listing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "sheets/catalogue_reader.h"
#include "sheets/sheet_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::CatalogueReader reader;
    static_cast<void>(reader.readFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    for (const orv::Sheet& sheet : reader.sheets()) {
        static_cast<void>(orv::sheetListLine(sheet));
        static_cast<void>(orv::sheetColumns(sheet));
    }
    return 0;
}
