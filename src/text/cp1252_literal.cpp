/*
 * Converts run-time UTF-8 text through utf8ToCp1252 and aborts the process on failure, so a caller
 * never gets a partly converted text.
 */
#include "text/cp1252_literal.h"

#include <cstdio>
#include <cstdlib>

#include "text/codepage.h"

namespace orv {

std::string cp1252(std::u8string_view text) {
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size());
    auto converted = utf8ToCp1252(bytes);
    if (!converted) {
        std::fprintf(stderr, "orvanti: program text not representable in Windows-1252\n");
        std::abort();
    }
    return *converted;
}

}  // namespace orv
