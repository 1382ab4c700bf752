/*
 * Turns a sheet into text, as one line or as separate columns, with both taking the name from
 * sheetName() and the lengths from millimetres().
 */
#include "sheets/sheet_text.h"

#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {
namespace {

constexpr const char* Times = u8" × "_cp1252;
constexpr const char* Dash = u8" — "_cp1252;
constexpr double TenthsPerMillimetre = 10.0;

}  // namespace

// Also the key SheetCatalogue::find() compares, so another format here changes which names are
// found.
std::string sheetName(const Sheet& sheet) { return sheet.brand + " " + sheet.part; }

// Dividing by a double keeps the tenth: 525 gives 52.5, where whole numbers would give 52.
std::string millimetres(int tenths) { return formatNumber(tenths / TenthsPerMillimetre); }

std::string sheetListLine(const Sheet& sheet) {
    const SheetGrid& grid = sheet.grid;
    std::string line = sheetName(sheet) + Dash + millimetres(grid.labelWidth) + Times + millimetres(grid.labelHeight) +
                       " mm, " + formatNumber(grid.across) + Times + formatNumber(grid.down) + ", " + sheet.paper;
    // Without a description the line ends at the paper, with no dash left hanging.
    if (!sheet.description.empty()) line += Dash + sheet.description;
    return line;
}

std::vector<std::string> sheetColumns(const Sheet& sheet) {
    const SheetGrid& grid = sheet.grid;
    // An empty description still fills its column, so each sheet gives the same eleven.
    return {sheetName(sheet),
            sheet.paper,
            millimetres(grid.labelWidth),
            millimetres(grid.labelHeight),
            formatNumber(grid.across),
            formatNumber(grid.down),
            millimetres(grid.gapAcross),
            millimetres(grid.gapDown),
            millimetres(grid.startX),
            millimetres(grid.startY),
            sheet.description};
}

}  // namespace orv
