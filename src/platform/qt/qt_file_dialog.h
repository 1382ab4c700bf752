#pragma once

#include <string>

namespace orv {

// The file dialog "Fileselect". directoryAndPattern: the start directory and,
// after its last '/' or '\', the only name filter. The chosen file need not
// exist. Returns its full path in Windows-1252, or "" when cancelled or when
// the path holds characters Windows-1252 cannot (the user is told). After a
// choice the current directory is the chosen file's directory.
std::string chooseFileName(const std::string& directoryAndPattern, const std::string& proposedName);

}  // namespace orv
