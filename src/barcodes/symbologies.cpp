/*
 * Finds the table row for a written marker name by scanning symbologies() in order; the pointer
 * returned leads into that table, and is null when no name fits.
 */
#include "barcodes/symbologies.h"

namespace orv {

namespace {

bool sameKind(std::string_view written, std::string_view name) {
    if (written.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = written[i];
        // Only the written side is folded.
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != name[i]) return false;
    }
    return true;
}

}  // namespace

const Symbology* symbologyNamed(std::string_view written) {
    for (const Symbology& kind : symbologies()) {
        if (sameKind(written, kind.markerName)) return &kind;
    }
    return nullptr;
}

}  // namespace orv
