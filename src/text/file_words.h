#pragma once

// The words the program's files and dialogs store for switches and text
// alignment, compared exactly.

namespace orv::FileWord {

inline constexpr char On[] = "an";
inline constexpr char Off[] = "aus";
inline constexpr char Left[] = "links";
inline constexpr char Right[] = "rechts";
inline constexpr char Centred[] = "zentriert";

}  // namespace orv::FileWord
