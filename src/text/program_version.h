#pragma once

// The program's version is set in one place, the project() line of the
// top-level CMakeLists.txt, which hands it to the build as ORVANTI_VERSION.

namespace orv {

inline constexpr char ProgramVersion[] = ORVANTI_VERSION;
// The start of the main dialogs' titles.
inline constexpr char ProgramTitle[] = "ORVANTI " ORVANTI_VERSION;

}  // namespace orv
