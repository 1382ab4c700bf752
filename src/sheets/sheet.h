#pragma once

#include <string>

// One label sheet: a maker's part, the paper it is cut from, and the one
// regular grid of labels on it. Lengths are tenths of a millimetre, as the
// form holds them; texts are Windows-1252.

namespace orv {

struct SheetGrid {
    int labelWidth = 0;
    int labelHeight = 0;
    int across = 1;
    int down = 1;
    // Between neighbouring labels, not from one label's start to the next.
    int gapAcross = 0;
    int gapDown = 0;
    // The top left corner of the first label from the paper's corner.
    int startX = 0;
    int startY = 0;

    friend bool operator==(const SheetGrid&, const SheetGrid&) = default;
};

struct Sheet {
    std::string brand;
    std::string part;
    std::string description;
    // The paper's name, e.g. "A4"; for a paper of its own size its measures.
    std::string paper;
    SheetGrid grid;

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

// "Zweckform 3474": how the user names a sheet.
std::string sheetName(const Sheet& sheet);

}  // namespace orv
