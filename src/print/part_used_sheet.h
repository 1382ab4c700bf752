#pragma once

#include <optional>
#include <string>

#include "form/form_model.h"
#include "platform/file_system.h"

// The part-used label sheet of a form: after a print that ends inside a
// sheet, the place where the next label goes is kept in the user's settings
// under the form file's whole path, with the form's grid, so that the next
// print can begin there. A changed grid forgets it.

namespace orv {

// The group of the settings that holds the places.
constexpr const char* PartUsedSheetsGroup = "part-used sheets";

// The grid a place is kept with: labels across and down, their width and
// height and the gaps between them, "3x8 700x370 0x0".
[[nodiscard]] std::string sheetGridText(const FormModel& form);
// The sheet a form prints on, as its places are kept apart: the form file's
// path with its grid.
[[nodiscard]] std::string sheetOf(const FormModel& form);

// The place where the next print on the form's sheet begins: the one kept
// for the form's file and grid, else 1 (a new sheet), as for a form with no
// file or no label grid of several places.
[[nodiscard]] int nextFreeLabel(const FileSystem& files, const FormModel& form);

// Keeps nextFree as the form's next free place after a print, or forgets
// the form's sheet for 1 (the print ended with a full sheet). Nothing is
// kept for a form with no file or no label grid of several places. The
// reason when the settings could not be written.
[[nodiscard]] std::optional<std::string> keepNextFreeLabel(FileSystem& files, const FormModel& form, int nextFree);

}  // namespace orv
