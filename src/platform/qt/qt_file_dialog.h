#pragma once

#include <string>

#include "platform/prompt_ui.h"

namespace orv {

// The file dialog "Fileselect". directoryAndPattern: the start directory and,
// after its last '/' or '\', a name filter. To open, only an existing file
// can be chosen, and a proposed name that is a pattern ("*.dat") is the
// first filter; to save, the proposed name stands in the name box and the
// chosen file need not exist. "Alle Dateien" is always the last choice.
// Returns the full path in Windows-1252, or "" when cancelled or when the
// path holds characters Windows-1252 cannot (the user is told). After a
// choice the current directory is the chosen file's directory.
std::string chooseFileName(FileDialogMode mode, const std::string& directoryAndPattern,
                           const std::string& proposedName);

}  // namespace orv
