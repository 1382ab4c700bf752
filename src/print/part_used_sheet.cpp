/*
 * Keeps one settings string for each form file, made of the grid text, a separator and the number
 * of the next free place. Reading and writing both build the grid text with sheetGridText, so a
 * plain string comparison tells whether a kept place still belongs to the form's grid.
 * placesToKeep is asked first in both directions and stops them when the form has a single place.
 */
#include "print/part_used_sheet.h"

#include <charconv>

#include "print/page_layout.h"
#include "text/numbers.h"

namespace orv {
namespace {

// Between the grid and the place in a kept value: "3x8 700x370 0x0;7".
constexpr char PlaceSeparator = ';';

std::string pair(const FormModel& form, int first, int second) {
    return formatNumber(parseNumber(form.setting(first))) + "x" + formatNumber(parseNumber(form.setting(second)));
}

// The places of the form's sheet where a print may begin; 1 when there is
// nothing to keep.
int placesToKeep(const FormModel& form) {
    // The path is the key in the settings, so a form without one has nothing to keep its place
    // under.
    if (form.formFileOrigin.path.empty()) return 1;
    return firstLabelPlaces(form, pageCountOf(form));
}

}  // namespace

std::string sheetGridText(const FormModel& form) {
    return pair(form, FormSetting::CountAcross, FormSetting::CountDown) + " " +
           pair(form, FormSetting::LabelWidth, FormSetting::LabelHeight) + " " +
           pair(form, FormSetting::GapAcross, FormSetting::GapDown);
}

std::string sheetOf(const FormModel& form) { return form.formFileOrigin.path + "\n" + sheetGridText(form); }

int nextFreeLabel(const FileSystem& files, const FormModel& form) {
    const int places = placesToKeep(form);
    if (places <= 1) return 1;
    const std::optional<std::string> kept = files.setting(PartUsedSheetsGroup, form.formFileOrigin.path);
    if (!kept) return 1;
    // In "3x8 700x370 0x0;7" the cut is at index 15, the grid text lies before it and "7" after
    // it.
    const std::size_t cut = kept->rfind(PlaceSeparator);
    if (cut == std::string::npos || kept->substr(0, cut) != sheetGridText(form)) return 1;
    int place = 0;
    const char* end = kept->data() + kept->size();
    const auto [stop, error] = std::from_chars(kept->data() + cut + 1, end, place);
    // The whole rest must be a number within the sheet: "7a" stops early, an empty rest is an
    // error, and 25 is too large for 24 places.
    if (error != std::errc() || stop != end || place < 1 || place > places) return 1;
    return place;
}

std::optional<std::string> keepNextFreeLabel(FileSystem& files, const FormModel& form, int nextFree) {
    if (placesToKeep(form) <= 1) return std::nullopt;
    std::optional<std::string> value;
    if (nextFree > 1) value = sheetGridText(form) + PlaceSeparator + std::to_string(nextFree);
    // Nothing to forget is nothing to write.
    if (!value && !files.setting(PartUsedSheetsGroup, form.formFileOrigin.path)) return std::nullopt;
    return files.storeSetting(PartUsedSheetsGroup, form.formFileOrigin.path, value);
}

}  // namespace orv
