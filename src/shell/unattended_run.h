#pragma once

#include "platform/platform_factory.h"
#include "shell/command_line.h"

namespace orv {

// A run of the command line without a user: the normal start-up in the
// current folder, the named files loaded, one output written, every
// message box reported on standard error with its default answer taken.
// The exit status: 0 when the output was written.
int runUnattended(const CommandLine& line, Platform& platform);

}  // namespace orv
