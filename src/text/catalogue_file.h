#pragma once

#include <string_view>

// A compiled message catalogue is handed to gettext only when it holds
// together: gettext trusts the offsets inside the file, and a cut-off or
// damaged file would make it read beyond the file's end.

namespace orv {

// True when the bytes are a catalogue whose tables and texts all lie within
// them.
[[nodiscard]] bool isSoundCatalogue(std::string_view content);

}  // namespace orv
