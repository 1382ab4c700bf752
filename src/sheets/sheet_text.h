#pragma once

#include <string>
#include <vector>

#include "sheets/sheet.h"

// How sheets are written for the user: one line of the list dialog, and the
// columns of the command line's listing.

namespace orv {

// Tenths of a millimetre as millimetres: 700 -> "70", 525 -> "52.5".
std::string millimetres(int tenths);
// "Zweckform 3474 — 70 × 37 mm, 3 × 8, A4 — Adress-Etiketten" (Windows-1252).
std::string sheetListLine(const Sheet& sheet);
// Name, paper, width, height, across, down, gap across, gap down, start x,
// start y (lengths in millimetres) and description.
std::vector<std::string> sheetColumns(const Sheet& sheet);

}  // namespace orv
