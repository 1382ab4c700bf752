#include "records/directory_reading.h"

#include <algorithm>
#include <vector>

#include "platform/window_numbers.h"
#include "records/directory_search.h"
#include "text/cp1252_literal.h"

namespace orv {
namespace {

constexpr int Yes = 1;
constexpr int ShortNameLimit = 12;

std::vector<std::string> linesOf(const std::string& listing) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t cr = listing.find('\r'); cr != std::string::npos; cr = listing.find('\r', start)) {
        lines.push_back(listing.substr(start, cr - start));
        start = cr + 1;
    }
    if (start < listing.size()) lines.push_back(listing.substr(start));
    return lines;
}

}  // namespace

void DirectoryReading::openWindow() {
    if (ui_.windowOpen(RecordTextWindowNumber)) ui_.closeWindow(RecordTextWindowNumber);
    ui_.openWindow(RecordTextWindowNumber,
                   WindowDef{100, 40, 320, 400, "Direktory", WindowCaption | WindowSystemMenu | WindowSizingBorder});
    ui_.raiseWindow(RecordTextWindowNumber);
    windowOpen_ = true;
    drawDirectoryWindow();
}

void DirectoryReading::drawDirectoryWindow() {
    if (!ui_.windowOpen(RecordTextWindowNumber)) return;
    ui_.clearWindow(RecordTextWindowNumber);
    const std::vector<std::string> lines = linesOf(store_.field(store_.currentRecord, DirectoryListingField));
    const int rowHeight = std::max(ui_.lineHeight(RecordTextWindowNumber), 1);
    const int rows = std::max(ui_.clientSize(RecordTextWindowNumber).height / rowHeight, 1);
    // The text scrolls up once it reaches the bottom: the last lines stay in view.
    const int first = std::max(static_cast<int>(lines.size()) - rows, 0);
    for (int line = first; line < static_cast<int>(lines.size()); ++line) {
        ui_.writeText(RecordTextWindowNumber, 0, (line - first) * rowHeight, lines[static_cast<std::size_t>(line)]);
    }
}

void DirectoryReading::closeDirectoryWindow() {
    ui_.closeWindow(RecordTextWindowNumber);
    windowOpen_ = false;
}

void DirectoryReading::readDirectory() {
    if (!store_.field(store_.currentRecord, DirectoryListingField).empty()) {
        openWindow();
        const int answer = ui_.messageBox(MessageIcon::Exclamation, "Wollen Sie ein neues Direktory einlesen?", 1,
                                          " Ja |Nein");
        closeDirectoryWindow();
        if (answer != Yes) return;
    }
    const int drive = ui_.messageBox(MessageIcon::Exclamation, "Welches Laufwerk?", 1, " A | B |Abbruch");
    if (drive != 1 && drive != 2) return;
    const char letter = drive == 1 ? 'A' : 'B';
    const std::optional<std::string> folder = files_.driveFolder(letter);
    if (!folder || !files_.isDirectory(*folder)) {
        const std::string name(1, letter);
        ui_.messageBox(MessageIcon::Exclamation,
                       cp1252(u8"Das Laufwerk ") + name +
                           cp1252(u8": ist nicht eingerichtet oder nicht vorhanden.|Sein Ordner wird in der "
                                  u8"Einstellungsdatei orvanti/orvanti.conf unter [drives] mit ") +
                           name + "=... oder mit der Umgebungsvariablen ORVANTI_DRIVE_" + name + " festgelegt.",
                       1, " Ok ");
        return;
    }
    store_.setField(store_.currentRecord, DirectoryListingField, "");
    const int masks[] = {FieldText::Param2, FieldText::Param3, FieldText::Param4};
    for (int k = 0; k < 3; ++k) {
        std::string mask = form_.text(69, masks[k]);
        if (k == 0 && mask.size() != 3) mask = "*";
        if (mask.empty()) continue;
        appendMatches(*folder, "*." + mask);
        openWindow();
    }
}

void DirectoryReading::appendMatches(const std::string& folder, const std::string& pattern) {
    std::string listing = store_.field(store_.currentRecord, DirectoryListingField);
    for (const FoundEntry& entry : findEntries(files_, folder, pattern)) {
        listing += entry.shortName.substr(0, ShortNameLimit) + '\r';
    }
    store_.setField(store_.currentRecord, DirectoryListingField, listing);
}

}  // namespace orv
