#pragma once

#include <sys/types.h>
#include <string>

#include "platform/file_system.h"

// Reading files as the files service does, for the services that read
// files themselves (settings, bitmaps): regular files only, opened without
// waiting, never beyond a size limit.

namespace orv {

// The system's reason for an error number, in the program's language.
std::string systemReason(int error);
// Why a file of this kind is not read.
std::string notRegularReason(mode_t mode);

// Appends what the descriptor gives, at most limit bytes in all, up to its
// end; the system's error number when a read fails, else 0.
int readUpTo(int descriptor, std::size_t limit, std::string& content);

// The whole regular file at a path of the system (UTF-8), at most
// sizeLimit bytes; no more than sizeLimit + 1 bytes are read of a larger one.
FileContent readRegularFile(const char* nativePath, std::size_t sizeLimit);

}  // namespace orv
