#pragma once

#include <string>

// Temporary files of saves still being written, removed when the program is
// ended by SIGINT, SIGTERM or SIGHUP: an interrupted run leaves no hidden
// file beside its target. A signal the program was started to ignore stays
// ignored.

namespace orv {

// A temporary beyond the few written at once is not noted: the clean-up at
// the next save of its target removes it.
void noteTemporary(const std::string& path);
void forgetTemporary(const std::string& path);

}  // namespace orv
