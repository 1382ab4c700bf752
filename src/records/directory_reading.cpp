/*
 * Fills the listing field of the current record with the short names found in a drive's folder and
 * shows its end in a window. The field is the only store of the names: appendMatches adds to it,
 * each name ended by a carriage return, and drawDirectoryWindow reads it again at every redraw.
 * readDirectory asks its questions first and changes the record only once a usable folder is
 * known.
 */
#include "records/directory_reading.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "form/field_type.h"
#include "platform/window_numbers.h"
#include "records/directory_search.h"
#include "text/shown_text.h"
#include "text/translate.h"

namespace orv {
namespace {

// The message box numbers its buttons from 1, so this is the first one, "Ja".
constexpr int Yes = 1;
// Eight characters, the point and three more: 8 + 1 + 3.
constexpr int ShortNameLimit = 12;

// The last lines of a listing whose names each end with a carriage return,
// at most count of them, in order; each as far as it can be shown.
std::vector<std::string> lastLinesOf(std::string_view listing, std::size_t count) {
    std::vector<std::string> lines;
    if (listing.empty()) return lines;
    // Without this the return that ends the last name would count as an empty line after it.
    if (listing.back() == '\r') listing.remove_suffix(1);
    while (lines.size() < count) {
        const std::size_t cr = listing.rfind('\r');
        const std::size_t start = cr == std::string_view::npos ? 0 : cr + 1;
        lines.emplace_back(listing.substr(start, std::min(listing.size() - start, ShownLineLimit)));
        if (cr == std::string_view::npos) break;
        listing = listing.substr(0, cr);
    }
    // The names were gathered from the end: "A\rB\rC\r" with a count of 2 gives C, B, turned here
    // into B, C.
    std::reverse(lines.begin(), lines.end());
    return lines;
}

}  // namespace

void DirectoryReading::openWindow() {
    if (ui_.windowOpen(RecordTextWindowNumber)) ui_.closeWindow(RecordTextWindowNumber);
    ui_.openWindow(RecordTextWindowNumber, WindowDef{100, 40, 320, 400, tr(u8"Direktory"),
                                                     WindowCaption | WindowSystemMenu | WindowSizingBorder});
    ui_.raiseWindow(RecordTextWindowNumber);
    windowOpen_ = true;
    drawDirectoryWindow();
}

void DirectoryReading::drawDirectoryWindow() {
    if (!ui_.windowOpen(RecordTextWindowNumber)) return;
    ui_.clearWindow(RecordTextWindowNumber);
    // At least 1, as the height is divided by it next; the rows are at least 1 too, so a very low
    // window still gets the last name. A client height of 400 with lines of 16 gives 25 rows.
    const int rowHeight = std::max(ui_.lineHeight(RecordTextWindowNumber), 1);
    const int rows = std::max(ui_.clientSize(RecordTextWindowNumber).height / rowHeight, 1);
    // The text scrolls up once it reaches the bottom: the last lines stay in view.
    const std::vector<std::string> lines =
        lastLinesOf(store_.field(store_.currentRecord, DirectoryListingField), static_cast<std::size_t>(rows));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        ui_.writeText(RecordTextWindowNumber, 0, static_cast<int>(line) * rowHeight, lines[line]);
    }
}

void DirectoryReading::closeDirectoryWindow() {
    ui_.closeWindow(RecordTextWindowNumber);
    windowOpen_ = false;
}

void DirectoryReading::readDirectory() {
    // The old listing is shown while the question stands, and its window closes on either answer.
    // Any answer but "Ja" leaves the field as it was.
    if (!store_.field(store_.currentRecord, DirectoryListingField).empty()) {
        openWindow();
        const int answer = prompts_.messageBox(MessageIcon::Exclamation,
                                               tr(u8"Wollen Sie ein neues Direktory einlesen?"), 1, tr(u8" Ja |Nein"));
        closeDirectoryWindow();
        if (answer != Yes) return;
    }
    const int drive =
        prompts_.messageBox(MessageIcon::Exclamation, tr(u8"Welches Laufwerk?"), 1, tr(u8" A | B |Abbruch"));
    if (drive != 1 && drive != 2) return;
    const char letter = drive == 1 ? 'A' : 'B';
    const std::optional<std::string> folder = files_.driveFolder(letter);
    // A drive without a usable folder ends here, before the old listing is cleared.
    if (!folder || !files_.isDirectory(*folder)) {
        const std::string name(1, letter);
        prompts_.messageBox(MessageIcon::Exclamation,
                            tr(u8"Das Laufwerk ") + name +
                                tr(u8": ist nicht eingerichtet oder nicht vorhanden.|Sein Ordner wird in der "
                                   u8"Einstellungsdatei orvanti/orvanti.conf unter [drives] mit ") +
                                name + tr(u8"=... oder mit der Umgebungsvariablen ORVANTI_DRIVE_") + name +
                                tr(u8" festgelegt."),
                            1, tr(u8" Ok "));
        return;
    }
    // An empty store has no record to take the listing, so one is started first.
    if (store_.recordCount == 0) store_.startFirstRecord();
    // appendMatches adds to what the field holds, so old names would otherwise stay in front.
    store_.setField(store_.currentRecord, DirectoryListingField, "");
    const int masks[] = {FieldText::Param2, FieldText::Param3, FieldText::Param4};
    // The first mask becomes "*" unless it has exactly three characters; the other two are skipped
    // when empty. Masks "", "TXT" and "" search "*.*" and then "*.TXT", and a name that fits both
    // is listed twice.
    for (int k = 0; k < 3; ++k) {
        std::string mask = form_.text(FieldSlot::Directory, masks[k]);
        // assign, not = "*": GCC 12 sees an overlapping copy in the latter (-Wrestrict).
        if (k == 0 && mask.size() != 3) mask.assign(1, '*');
        if (mask.empty()) continue;
        appendMatches(*folder, "*." + mask);
        // Opened anew after each mask, so the window shows the listing as it grows.
        openWindow();
    }
}

void DirectoryReading::appendMatches(const std::string& folder, const std::string& pattern) {
    std::string listing = store_.field(store_.currentRecord, DirectoryListingField);
    // Folders that match are listed like files; with no match the field is written back unchanged.
    for (const FoundEntry& entry : findEntries(files_, folder, pattern)) {
        listing += entry.shortName.substr(0, ShortNameLimit) + '\r';
    }
    store_.setField(store_.currentRecord, DirectoryListingField, listing);
}

}  // namespace orv
