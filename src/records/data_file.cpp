/*
 * Loads and saves the records as a text file of one value per line. A load parses into a table of
 * its own, and the store is replaced only after the header proved complete and the user agreed to
 * lose changes. Both load and save then keep the records' lines as a snapshot, and recordsChanged
 * compares the store with it. The header's second line and the reserved text are carried from a
 * load to the next save.
 */
#include "records/data_file.h"

#include <memory>
#include <optional>
#include <string_view>

#include "form/form_file.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr char DataFileVersion[] = "Version 1.1";
constexpr int ReservedDataLines = 3;
constexpr int OlderLayoutFieldCount = 19;
constexpr char EndOfFileMark = 26;

using RecordTable = Table<DataRecord, RecordCapacity>;

// InsideHeader leaves nothing to load; InsideRecord and BeyondCapacity still leave the whole
// records read so far.
enum class DataFileEnd { Complete, InsideHeader, InsideRecord, BeyondCapacity };

struct RecordsRead {
    std::unique_ptr<RecordTable> records = std::make_unique<RecordTable>();
    int count = 0;
    std::string headerLine2;
    // All the reserved lines are read into this one string, and a save writes the session's copy
    // of it for each of them.
    std::string scratch;
    DataFileEnd end = DataFileEnd::Complete;
};

// A Ctrl-Z as the very last byte, after a line end, marks the end of file.
std::string_view withoutEndMark(std::string_view content) {
    // "x\n" followed by the mark loses it, while a mark directly after "x" stays part of the
    // value. Left in place, it would be taken for the first line of another record, and a complete
    // file would seem to end inside it. The size test keeps the index from going below zero.
    if (!content.empty() && content.back() == EndOfFileMark &&
        (content.size() == 1 || content[content.size() - 2] == '\n')) {
        content.remove_suffix(1);
    }
    return content;
}

RecordsRead readRecords(std::string_view content) {
    RecordsRead read;
    LineReader lines(withoutEndMark(content));
    std::string version;
    bool header = lines.readLine(version) && lines.readLine(read.headerLine2);
    for (int i = 0; i < ReservedDataLines && header; ++i) header = lines.readLine(read.scratch);
    if (!header) {
        read.end = DataFileEnd::InsideHeader;
        return read;
    }
    // Any version line but the exact current one means 19 fields. Forty lines after the header are
    // two records in the current layout, but two records and a broken third in the older one,
    // whose field 20 stays empty.
    const int fieldsPerRecord = version == DataFileVersion ? RecordFieldCount : OlderLayoutFieldCount;
    while (!lines.atEnd()) {
        // Reached only when more lines follow, so a file of exactly RecordCapacity records still
        // ends as Complete.
        if (read.count == RecordCapacity) {
            read.end = DataFileEnd::BeyondCapacity;
            return read;
        }
        DataRecord& record = (*read.records)[read.count + 1];
        for (int f = 1; f <= fieldsPerRecord; ++f) {
            if (!lines.readLine(record[f])) {
                // The whole table later moves into the store, so the fields already read of a
                // broken record must not stay behind the last counted one.
                record.fill(std::string());
                read.end = DataFileEnd::InsideRecord;
                return read;
            }
        }
        ++read.count;
    }
    return read;
}

void tellWhatWasLeftOut(FileSession& session, const std::string& name, const RecordsRead& read) {
    if (read.end == DataFileEnd::InsideRecord) {
        session.tell(tr(u8"Die Datei|") + name + tr(u8"|endet mitten im Datensatz ") + formatNumber(read.count + 1) +
                     tr(u8".|Geladen sind nur die vollständigen Datensätze davor."));
    } else if (read.end == DataFileEnd::BeyondCapacity) {
        session.tell(tr(u8"Die Datei|") + name + tr(u8"|enthält mehr als 1000 Datensätze.|") +
                     tr(u8"Geladen sind die ersten 1000."));
    }
}

// The form file of the same name, whatever the case of its name.
void offerLinkedForm(FileSession& session, const std::string& dataName, FormModel& form) {
    const std::optional<std::string> formName = linkedFormOf(session.files, dataName);
    if (!formName) return;
    const int answer = session.ui.messageBox(MessageIcon::Question,
                                             tr(u8"Soll das Formular|") + *formName + tr(u8"|mit geladen werden?"), 1,
                                             tr(u8"Ja|Nein"));
    // A form that did not load has been told of; the data stays loaded.
    if (answer == 1) static_cast<void>(loadForm(session, form, FileRequest::named(*formName)));
}

// A line of the records named by its record and field, as the data dialog
// shows them.
std::string placeOfDataLine(int line) {
    const int header = 2 + ReservedDataLines;
    if (line <= header) return tr(u8"Zeile ") + formatNumber(line);
    const int index = line - header - 1;
    const int record = index / RecordFieldCount + 1;
    const int field = index % RecordFieldCount + 1;
    return tr(u8"Datensatz ") + formatNumber(record) + tr(u8", Feld ") + formatNumber(field);
}

HeldFile heldDataFile(DataFileState& file) { return HeldFile{file.dataFileName, file.origin}; }

// Serves both the file and the snapshot, so a change counts as one exactly when it would alter the
// record lines written.
void addRecords(ValueLines& out, const RecordStore& store) {
    for (int r = 1; r <= store.recordCount; ++r) {
        for (const std::string& value : store.records[r]) out.add(value);
    }
}

std::string recordLines(const RecordStore& store) {
    ValueLines lines;
    addRecords(lines, store);
    return lines.text();
}

}  // namespace

std::optional<std::string> linkedFormOf(const FileSystem& files, const std::string& dataName) {
    // "kunden.dat" is looked up as "kunden.FRM". For a name under three characters the unsigned
    // subtraction would wrap round, so such a name is replaced entirely by "FRM".
    return files.findIgnoringCase(dataName.substr(0, dataName.size() < 3 ? 0 : dataName.size() - 3) + "FRM");
}

LoadOutcome loadDataFile(FileSession& session, DataFileState& file, RecordStore& store, DataDialog& dialog,
                         FormModel& form, const FileRequest& request) {
    const std::string name = session.nameToLoad(request, "*.dat");
    FileSession::Loaded loaded = session.readFileToLoad(heldDataFile(file), name);
    if (loaded.outcome != LoadOutcome::Loaded) return loaded.outcome;
    if (!session.readAsWindows1252(loaded, name)) return LoadOutcome::Refused;

    RecordsRead read = readRecords(loaded.content);
    if (read.end == DataFileEnd::InsideHeader) {
        session.refuse(name);
        return LoadOutcome::Refused;
    }
    // Asked only once the file has proved loadable; up to here the store and the file state are as
    // they were, so Cancelled needs no undoing.
    if (recordsChanged(file, store) &&
        !session.confirm(tr(u8"Die geänderten Datensätze sind nicht gespeichert.|Trotzdem laden?"))) {
        return LoadOutcome::Cancelled;
    }
    store.records = std::move(*read.records);
    store.recordCount = read.count;
    session.takeOver(heldDataFile(file), name, std::move(loaded.origin));
    // loaded.origin was given away in the line above, so the path comes from file.origin.
    if (read.end != DataFileEnd::Complete) session.tookInPart(file.origin.path);
    file.dataHeaderLine2 = std::move(read.headerLine2);
    // Taken from the store after the replacement, so even a file loaded in part counts as
    // unchanged at first.
    file.savedRecords = recordLines(store);
    session.reservedLineScratch = std::move(read.scratch);
    dialog.rebuildAndShow();
    tellWhatWasLeftOut(session, name, read);
    offerLinkedForm(session, name, form);
    return read.end == DataFileEnd::Complete ? LoadOutcome::Loaded : LoadOutcome::LoadedInPart;
}

SaveOutcome saveDataFile(FileSession& session, DataFileState& file, const RecordStore& store,
                         const SaveTarget& target) {
    ValueLines out;
    // Every save uses the current layout; records read from a file of 19 fields go out with 20.
    out.add(DataFileVersion);
    out.add(file.dataHeaderLine2);
    for (int i = 0; i < ReservedDataLines; ++i) out.add(session.reservedLineScratch);
    addRecords(out, store);
    const SaveOutcome outcome = session.save(
        heldDataFile(file),
        SaveKind{SavedFile::Data, "*.dat", DefaultDataFileName, store.holdsValues(), placeOfDataLine}, target, out);
    // After any other outcome the old snapshot stays, and the records still count as changed.
    if (outcome == SaveOutcome::Done) file.savedRecords = recordLines(store);
    return outcome;
}

// Compares text, not a flag: a value changed and then typed back counts as unchanged.
bool recordsChanged(const DataFileState& file, const RecordStore& store) {
    return file.savedRecords ? *file.savedRecords != recordLines(store) : store.holdsValues();
}

}  // namespace orv
