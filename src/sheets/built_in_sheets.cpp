/*
 * Turns a fixed table of label sheets into a list of Sheet values, one per row and in the table's
 * order. Each call builds a new list from the constants, so nothing is shared between calls.
 */
#include "sheets/built_in_sheets.h"

#include <iterator>

namespace orv {
namespace {

// A row leaves out what is the same for all: builtInSheets adds the brand and the paper. Labels
// abut in every row, so both gaps are 0 and a grid ends at its start plus count times size. Part
// 3422 ends at 3 × 700 = 2100 across and 205 + 8 × 320 = 2765 down, within A4's 2100 by 2970.
struct BuiltInSheet {
    const char* part;
    const char* description;
    SheetGrid grid;  // labelWidth, labelHeight, across, down, gapAcross, gapDown, startX, startY
};

// The makers' published measures, in tenths of a millimetre; all on A4.
constexpr BuiltInSheet BuiltInZweckformSheets[] = {
    {"3421", "Universal-Etiketten", {1050, 338, 2, 8, 0, 0, 0, 133}},
    {"3422", "Universal-Etiketten", {700, 320, 3, 8, 0, 0, 0, 205}},
    {"3423", "Universal-Etiketten", {1050, 350, 2, 8, 0, 0, 0, 85}},
    {"3425", "Universal-Etiketten", {1050, 570, 2, 5, 0, 0, 0, 60}},
    {"3427", "Universal-Etiketten", {1050, 740, 2, 4, 0, 0, 0, 5}},
    {"3474", "Adress-Etiketten", {700, 370, 3, 8, 0, 0, 0, 5}},
    {"3475", "Adress-Etiketten", {700, 360, 3, 8, 0, 0, 0, 45}},
    {"3477", "Adress-Etiketten", {1050, 410, 2, 7, 0, 0, 0, 50}},
    {"3478", "Universal-Etiketten", {2100, 2970, 1, 1, 0, 0, 0, 0}},
    {"3483", "Versand-Etiketten", {1050, 1480, 2, 2, 0, 0, 0, 5}},
    {"3484", "Universal-Etiketten", {1050, 370, 2, 8, 0, 0, 0, 5}},
    {"3489", "Universal-Etiketten", {700, 297, 3, 10, 0, 0, 0, 0}},
    {"3490", "Kopier-Etiketten", {700, 360, 3, 8, 0, 0, 0, 45}},
    {"3651", "Universal-Etiketten", {525, 297, 4, 10, 0, 0, 0, 0}},
    {"3652", "Universal-Etiketten", {700, 423, 3, 7, 0, 0, 0, 4}},
    {"3657", "Universal-Etiketten", {485, 254, 4, 10, 0, 0, 80, 215}},
    {"3659", "Universal-Etiketten", {970, 423, 2, 6, 0, 0, 80, 216}},
    {"3664", "Universal-Etiketten", {700, 338, 3, 8, 0, 0, 0, 133}},
    {"3666", "Universal-Etiketten", {380, 212, 5, 13, 0, 0, 100, 107}},
    {"3669", "QSL-Etiketten", {700, 508, 3, 5, 0, 0, 0, 215}},
};

}  // namespace

std::vector<Sheet> builtInSheets() {
    std::vector<Sheet> sheets;
    sheets.reserve(std::size(BuiltInZweckformSheets));
    for (const BuiltInSheet& sheet : BuiltInZweckformSheets) {
        sheets.push_back({"Zweckform", sheet.part, sheet.description, "A4", sheet.grid});
    }
    return sheets;
}

}  // namespace orv
