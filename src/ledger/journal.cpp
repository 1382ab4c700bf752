/*
 * Files bookings in a text journal and lists those of the current customer. addEntry collects a
 * key line and a booking line per booking, and appendEntries writes the collected lines together.
 * showJournal builds the key of the current record with the same journalKeyLine, runs through the
 * file with a JournalReader and keeps the matching bookings in lines_, which drawing and scrolling
 * share with firstLine_. Since entries are found by comparing keys, a change to the key format
 * would hide the entries already filed.
 */
#include "ledger/journal.h"

#include <algorithm>
#include <utility>

#include "files/file_session.h"
#include "platform/window_numbers.h"
#include "text/date_time_text.h"
#include "text/numbers.h"
#include "text/shown_text.h"
#include "text/text_primitives.h"
#include "text/translate.h"

namespace orv {
namespace {

// Key fields beyond a record's editable fields add nothing to the key.
void appendKeyField(std::string& key, const char* separator, double number, const RecordStore& store) {
    const int field = truncateToInt(number);
    // Leaving before the separator is added keeps a skipped field from putting a stray " - " into
    // the key.
    if (number <= 0 || field < 1 || field > RecordFieldCount) return;
    key += separator;
    key += store.field(store.currentRecord, field);
}

// The viewer's caption names the customer by the key its bookings are
// filed under, without the key line's leading blank.
std::string viewerCaption(const std::string& key) {
    // A key of blanks alone has no first character to cut at; it gives an empty name, since substr
    // would throw on npos.
    const std::size_t first = key.find_first_not_of(' ');
    return tr(u8"Kundenjournal: ") + shownText(first == std::string::npos ? std::string() : key.substr(first));
}

std::string unreadableText(const std::string& name, const std::string& failure) {
    return tr(u8"Das Journal ") + name + tr(u8" konnte nicht gelesen werden:|") + failure;
}

}  // namespace

// Three characters are cut whatever they are: "default.art" becomes "default.jou", but
// "stock.data" becomes "stock.djou". A shorter name is kept whole, because the unsigned
// subtraction would wrap around.
std::string journalFileName(const std::string& articleFileName) {
    const std::string stem =
        articleFileName.size() < 3 ? articleFileName : articleFileName.substr(0, articleFileName.size() - 3);
    return stem + "jou";
}

std::string journalPath(const Ledger& ledger) {
    const std::string& origin = ledger.articleFileOrigin.path;
    // Without a known origin there is no folder to put in front, so the bare name is used.
    if (origin.empty()) return journalFileName(ledger.articleFileName);
    return folderOfPath(origin) + "/" +
           journalFileName(nameInItsFolder(ledger.articleFileName, ledger.articleFileOrigin));
}

// Key fields "3,7" with the contents A and B give " A - B". The leading blank is more than layout:
// JournalReader tells key lines from booking lines by it.
std::string journalKeyLine(const std::string& keyFields, const RecordStore& store) {
    std::string key;
    if (keyFields.empty()) return key;
    appendKeyField(key, " ", parseNumber(keyFields), store);
    for (std::size_t comma = keyFields.find(','); comma != std::string::npos; comma = keyFields.find(',', comma + 1)) {
        appendKeyField(key, " - ", parseNumber(std::string_view(keyFields).substr(comma + 1)), store);
    }
    return key;
}

void Journal::addEntry(ValueLines& entries, const Article& article, const Account& account,
                       const std::string& direction, double quantity) const {
    const LocalTime now = clock_.now();
    // Added even when empty, since the reader takes an empty line for a key line; without it the
    // booking would stand there without its partner.
    entries.add(journalKeyLine(ledger_.journalKeyFields, store_));
    // This line must not begin with a blank, or the reader would take it for a key line. The
    // direction brings its own blanks on both sides.
    entries.add(dateText(now.day, now.month, now.year) + " " + formatNumber(quantity) + " " +
                article[ArticleField::ArticleName] + " je " + article[ArticleField::UnitPrice] + direction +
                account[AccountField::AccountName]);
}

bool Journal::appendEntries(const ValueLines& entries) {
    // Nothing to write counts as success, and the journal file is not touched.
    if (entries.text().empty()) return true;
    const std::string name = journalPath(ledger_);
    std::optional<std::string> failure;
    // Tested before the file is touched; a broken value and a failed write then share the message
    // below.
    if (entries.firstBrokenLine() != 0) {
        failure = tr(u8"Ein Wert der Buchung enthält einen Zeilenumbruch.");
    } else {
        failure = files_.appendToFile(name, entries.text());
    }
    if (!failure) return true;
    prompts_.messageBox(MessageIcon::Exclamation,
                        tr(u8"Das Journal ") + name + tr(u8" konnte nicht geschrieben werden:|") + *failure +
                            tr(u8"|Es wurde nichts gebucht."),
                        1, tr(u8" Ok "));
    return false;
}

// Existence is tested first so that a missing file gets the caller's own text. The first piece is
// read here too, so an unreadable file is reported before the caller opens a window. The reader
// keeps a reference to files, which must outlive it.
std::optional<JournalReader> openJournalFile(PromptUi& ui, const FileSystem& files, const std::string& name,
                                             std::size_t keptBytes, const std::string& missingText,
                                             const std::string& missingButtons) {
    if (!files.exists(name)) {
        ui.messageBox(MessageIcon::Exclamation, missingText, 1, missingButtons);
        return std::nullopt;
    }
    JournalReader reader(files, name, keptBytes);
    if (const auto failure = reader.open()) {
        ui.messageBox(MessageIcon::Exclamation, unreadableText(name, *failure), 1, tr(u8" Ok "));
        return std::nullopt;
    }
    return reader;
}

// To be called after the reading, as the reader notes failure and damage on its way. When the
// caller stops early, damage further down stays unreported.
void reportJournalReading(PromptUi& ui, const std::string& name, const JournalReader& reader) {
    if (reader.failure()) {
        ui.messageBox(MessageIcon::Exclamation, unreadableText(name, *reader.failure()), 1, tr(u8" Ok "));
    } else if (reader.firstDamagedLine() != 0) {
        ui.messageBox(
            MessageIcon::Exclamation,
            tr(u8"Das Journal ") + name + tr(u8" ist in Zeile ") + std::to_string(reader.firstDamagedLine()) +
                tr(u8" beschädigt:|dort fehlt einer Buchung die Kundenzeile|oder einer Kundenzeile die Buchung."),
            1, tr(u8" Ok "));
    }
}

void Journal::showJournal() {
    const std::string name = journalPath(ledger_);
    const std::string key = journalKeyLine(ledger_.journalKeyFields, store_);
    // Enough of each line to tell the key from a longer one, and to show
    // a booking as far as a line can be shown.
    auto reader = openJournalFile(prompts_, files_, name, std::max(key.size(), ShownLineLimit) + 1,
                                  tr(u8"Es wurde kein Journal angelegt!"), tr(u8" Ok "));
    if (!reader) return;
    // An empty key would match the entries filed with an empty key line, so the list is refused.
    // This comes after the opening, so a missing journal is reported first.
    if (key.empty()) {
        prompts_.messageBox(MessageIcon::Exclamation, tr(u8"Es sind keine Artikelparameter abgespeichert!"), 1,
                            tr(u8" Ok "));
        return;
    }
    if (ui_.windowOpen(JournalWindowNumber)) {
        ui_.setWindowTitle(JournalWindowNumber, viewerCaption(key));
        ui_.raiseWindow(JournalWindowNumber);
    } else {
        ui_.openWindow(JournalWindowNumber, WindowDef{0, 0, 640, 200, viewerCaption(key),
                                                      WindowCaption | WindowSystemMenu | WindowVerticalScroll});
        const Size client = ui_.clientSize(JournalWindowNumber);
        // The row height is asked of the window itself, so the client area can be set to ten rows
        // only after the window is open.
        ui_.resizeClient(JournalWindowNumber,
                         Size{client.width, JournalViewerRows * ui_.lineHeight(JournalWindowNumber)});
    }
    // Cleared only after the early returns: when the journal cannot be opened, a viewer already on
    // screen keeps its list.
    lines_.clear();
    std::string entryKey;
    std::string booking;
    while (reader->readEntry(entryKey, booking)) {
        if (entryKey != key) continue;
        // Tested before adding, so the message comes with match 1001 and the list keeps the first
        // 1000, not the latest.
        if (static_cast<int>(lines_.size()) == JournalListCapacity) {
            prompts_.messageBox(MessageIcon::Exclamation,
                                tr(u8"Sie haben die maximal Datenmenge|von ") + formatNumber(JournalListCapacity) +
                                    tr(u8" Buchungen überschritten!"),
                                1, tr(u8" Ok "));
            break;
        }
        lines_.push_back(exceedsShownLimits(booking) ? shownText(booking) : std::move(booking));
    }
    firstLine_ = 1;
    const int count = static_cast<int>(lines_.size());
    ui_.setWindowScrollRange(JournalWindowNumber, Orientation::Vertical, 0, std::max(count - JournalViewerRows, 0));
    drawViewer();
    // Told over the bookings that were found.
    reportJournalReading(prompts_, name, *reader);
}

void Journal::drawViewer() {
    if (!ui_.windowOpen(JournalWindowNumber)) return;
    const int count = static_cast<int>(lines_.size());
    ui_.clearWindow(JournalWindowNumber);
    clampFirstLine();
    const int rowHeight = ui_.lineHeight(JournalWindowNumber);
    // The last page ends at the list's end, and an empty list gives 0, so that the loop draws
    // nothing.
    const int last = std::min(firstLine_ + JournalViewerRows - 1, count);
    for (int line = firstLine_; line <= last; ++line) {
        ui_.writeText(JournalWindowNumber, 0, (line - firstLine_) * rowHeight,
                      lines_[static_cast<std::size_t>(line - 1)]);
    }
}

void Journal::onViewerScroll(const Event& event) {
    switch (event.kind) {
        case EventKind::LineUp: firstLine_ -= 1; break;
        case EventKind::LineDown: firstLine_ += 1; break;
        case EventKind::PageUp: firstLine_ -= JournalViewerRows; break;
        case EventKind::PageDown: firstLine_ += JournalViewerRows; break;
        case EventKind::VerticalThumb: firstLine_ = event.scrollPos + 1; break;
        default: break;
    }
    clampFirstLine();
    ui_.setWindowScrollPos(JournalWindowNumber, Orientation::Vertical, firstLine_ - 1);
    drawViewer();
}

void Journal::clampFirstLine() {
    const int count = static_cast<int>(lines_.size());
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow:
    // 25 lines give 16, while 4 lines give -5 and so 1.
    firstLine_ = std::clamp(firstLine_, 1, std::max(count - JournalViewerRows + 1, 1));
}

void Journal::closeViewer() {
    ui_.closeWindow(JournalWindowNumber);
    lines_.clear();
}

}  // namespace orv
