#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "sheets/sheet.h"

// The label sheets the user can choose from: the catalogue package's sheets
// where it is installed, and the built-in sheets it lacks, sorted by brand
// and part. Read on first demand, then kept for the run.

namespace orv {

// Where the catalogue package puts its files; ORVANTI_SHEETS names another
// folder.
std::string sheetCatalogueFolder();

// The catalogue files that gave no sheets because they could not be read,
// were too large or were not well-formed XML: how many, the first of them
// and why.
struct PassedOverFiles {
    int count = 0;
    std::string first;
    std::string reason;
};

class SheetCatalogue {
public:
    SheetCatalogue(const FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}

    // Every sheet, read on the first call.
    [[nodiscard]] const std::vector<Sheet>& sheets();
    // The sheet named "BRAND PART", whatever the case; null when none is.
    [[nodiscard]] const Sheet* find(std::string_view name);
    // The sheets whose name (brand and part) or description holds the
    // text, whatever the case; every sheet for the empty text.
    [[nodiscard]] std::vector<const Sheet*> matching(std::string_view text);
    // The files of the catalogue passed over while it was read.
    [[nodiscard]] const PassedOverFiles& passedOver();

private:
    void load();
    void passOver(const std::string& path, std::string reason);

    const FileSystem& files_;
    std::string folder_;
    bool loaded_ = false;
    std::vector<Sheet> sheets_;
    PassedOverFiles passedOver_;
};

// What the user is told of the passed-over files (Windows-1252).
[[nodiscard]] std::string passedOverMessage(const PassedOverFiles& passedOver);

// Whether the text holds the part, ignoring the case of letters
// (Windows-1252).
[[nodiscard]] bool containsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace orv
