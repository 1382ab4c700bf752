/*
 * Gathers sheets from a folder of XML files and from the built-in list into one sorted vector and
 * answers look-ups on it. Whichever of sheets(), find(), matching() or passedOver() is called
 * first runs load(), which passes the files one by one to a single CatalogueReader and fills
 * sheets_ and passedOver_. Neither changes after that, so the pointers find() and matching() give
 * out stay good while the catalogue lives. Names are compared in small letters, byte by byte.
 */
#include "sheets/sheet_catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "sheets/built_in_sheets.h"
#include "sheets/catalogue_reader.h"
#include "text/codepage.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr const char* PackageFolder = "/usr/share/libglabels-3.0/templates";
constexpr std::string_view CatalogueFileEnd = ".xml";
// The package's largest file holds less than 100 KB; ten times that keeps
// the reader's elements and attributes of a hostile file within a few MB.
constexpr std::size_t CatalogueFileSizeLimit = 1 << 20;
// Shown to the user for the limit above, so both change together: 1 << 20 is 1,048,576 bytes.
constexpr const char* CatalogueFileSizeText = "1 MiB";

// Windows-1252 letters in small type: A-Z, À-Þ but ×, and Š Œ Ž Ÿ.
unsigned char smallLetter(unsigned char c) {
    // The small letter lies 0x20 higher: Ä, 0xC4, becomes ä, 0xE4. The range ends before ß, 0xDF,
    // which stays as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
    if (c == 0x9F) return 0xFF;
    return c;
}

std::string smallLetters(std::string_view text) {
    std::string small(text);
    for (char& c : small) c = static_cast<char>(smallLetter(static_cast<unsigned char>(c)));
    return small;
}

bool sortsBefore(const Sheet& a, const Sheet& b) {
    const std::string brandA = smallLetters(a.brand);
    const std::string brandB = smallLetters(b.brand);
    if (brandA != brandB) return brandA < brandB;
    // Parts compare as text, not as numbers: "10" comes before "9".
    return smallLetters(a.part) < smallLetters(b.part);
}

}  // namespace

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return smallLetters(text).find(smallLetters(part)) != std::string::npos;
}

std::string sheetCatalogueFolder() {
    const char* chosen = std::getenv("ORVANTI_SHEETS");
    // A variable that is set but empty counts as not set.
    if (!chosen || !*chosen) return PackageFolder;
    // A value that does not convert is used with its bytes unchanged.
    return utf8ToCp1252(chosen).value_or(chosen);
}

void SheetCatalogue::load() {
    // Set before the work is done: find() below would otherwise call load() again, without end.
    loaded_ = true;
    CatalogueReader reader;
    // Where the folder gives no listing, nothing is passed over and only the built-in sheets
    // remain.
    if (const auto entries = files_.listDirectory(folder_)) {
        for (const DirectoryEntry& entry : *entries) {
            if (entry.isDirectory || !entry.name.ends_with(CatalogueFileEnd)) continue;
            const std::string path = folder_ + "/" + entry.name;
            const FileContent file = files_.readAll(path, CatalogueFileSizeLimit);
            if (file.tooLarge) {
                passOver(path, std::string(tr(u8"Die Datei ist größer als ")) + CatalogueFileSizeText + ".");
            } else if (!file.content) {
                passOver(path, file.failure);
            } else if (auto fault = reader.readFile(*file.content)) {
                passOver(path, std::move(*fault));
            }
        }
    }
    sheets_ = reader.sheets();
    for (Sheet& builtIn : builtInSheets()) {
        // A sheet from the files wins over a built-in one of the same name. The pointer is only
        // tested, never kept, since push_back may move the sheets.
        if (!find(sheetName(builtIn))) sheets_.push_back(std::move(builtIn));
    }
    std::stable_sort(sheets_.begin(), sheets_.end(), sortsBefore);
}

void SheetCatalogue::passOver(const std::string& path, std::string reason) {
    // Only the first call stores its path and reason; later ones just raise the count.
    if (passedOver_.count++ > 0) return;
    passedOver_.first = path;
    passedOver_.reason = std::move(reason);
}

const PassedOverFiles& SheetCatalogue::passedOver() {
    if (!loaded_) load();
    return passedOver_;
}

std::string passedOverMessage(const PassedOverFiles& passedOver) {
    const std::string named = passedOver.first + ": " + passedOver.reason;
    if (passedOver.count == 1) return tr(u8"Eine Datei des Vorlagenkatalogs wurde übergangen: ") + named;
    // A count of 0 would also get here, so SheetDialog::open() tests for it first.
    return formatNumber(passedOver.count) + tr(u8" Dateien des Vorlagenkatalogs wurden übergangen, als erste ") + named;
}

const std::vector<Sheet>& SheetCatalogue::sheets() {
    if (!loaded_) load();
    return sheets_;
}

const Sheet* SheetCatalogue::find(std::string_view name) {
    if (!loaded_) load();
    const std::string wanted = smallLetters(name);
    for (const Sheet& sheet : sheets_) {
        if (smallLetters(sheetName(sheet)) == wanted) return &sheet;
    }
    return nullptr;
}

std::vector<const Sheet*> SheetCatalogue::matching(std::string_view text) {
    std::vector<const Sheet*> found;
    for (const Sheet& sheet : sheets()) {
        if (containsIgnoringCase(sheetName(sheet), text) || containsIgnoringCase(sheet.description, text)) {
            found.push_back(&sheet);
        }
    }
    return found;
}

}  // namespace orv
