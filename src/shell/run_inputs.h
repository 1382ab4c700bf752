#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "shell/command_line.h"

// The files an unattended run reads, named as on the command line (UTF-8):
// those it names, the default files of the current folder, the form the
// data file brings along and, for the journal printout, the journal.

namespace orv {

std::vector<std::string> inputsOf(const CommandLine& line, const FileSystem& files);

// The input that is the same file as the output, through whatever name or
// link; nothing when the output is none of them.
[[nodiscard]] std::optional<std::string> inputWrittenBy(const CommandLine& line, const FileSystem& files);

}  // namespace orv
