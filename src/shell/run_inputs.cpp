/*
 * Collects the files a run or the loaded program reads and finds the one, if any, that an output
 * would overwrite. One pair of functions works from the command line: first the files known before
 * loading, then the media files that the loaded form and records name. The other pair works from
 * what the program holds loaded, and tags each file with its kind so that a save may replace a
 * file of its own kind. Names are compared as UTF-8 through the file system, so Windows-1252 names
 * are converted first.
 */
#include "shell/run_inputs.h"

#include <filesystem>
#include <system_error>

#include "form/field_type.h"
#include "form/form_file.h"
#include "ledger/article_file.h"
#include "ledger/journal.h"
#include "records/data_file.h"
#include "records/database_url.h"
#include "text/codepage.h"
#include "text/translate.h"

namespace orv {

// The default files are listed even when the line names others, since the start-up loads them
// before the named ones. A file may appear twice; the search stops at the first match.
std::vector<std::string> inputsOf(const CommandLine& line, const FileSystem& files) {
    std::vector<std::string> inputs{DefaultFormFileName, DefaultDataFileName, DefaultArticleFileName};
    for (const std::string* named : {&line.formFile, &line.dataFile, &line.articleFile, &line.csvFile}) {
        if (!named->empty()) inputs.push_back(*named);
    }
    if (auto database = databaseFileOf(line.sqlUrl)) inputs.push_back(std::move(*database));
    // The run answers "Ja" when the data file offers its form.
    const std::string dataFile = line.dataFile.empty() ? DefaultDataFileName : line.dataFile;
    // linkedFormOf takes a Windows-1252 name, so a data file name that cannot be converted adds no
    // linked form here.
    if (const auto dataName = utf8ToCp1252(dataFile)) {
        if (const auto linkedForm = linkedFormOf(files, *dataName)) inputs.push_back(cp1252ToUtf8(*linkedForm));
    }
    // The journal beside the article file holds the bookings of every run,
    // not only of the journal printout.
    inputs.push_back(journalFileName(line.articleFile.empty() ? DefaultArticleFileName : line.articleFile));
    return inputs;
}

namespace {

// Both named in UTF-8, through whatever name or link.
bool isSameFile(const std::string& output, const std::string& input) {
    std::error_code error;
    // The overload with an error code gives false instead of throwing, so an output that does not
    // exist yet matches no input.
    return std::filesystem::equivalent(output, input, error);
}

bool isOutput(const CommandLine& line, const std::string& input) { return isSameFile(line.output, input); }

// The file a text's media marker names, as the drawing takes it: all that
// follows the marker's length and its blank.
void addMediaFile(const std::string& text, std::vector<std::string>& named) {
    for (const std::string_view marker : {"#Bild ", "#Sound "}) {
        // The marker is sought without its blank, but the name is cut behind it: "#Bild logo.bmp"
        // gives "logo.bmp", from position 6. A text no longer than the marker names no file.
        if (text.find(marker.substr(0, marker.size() - 1)) != std::string::npos && text.size() > marker.size()) {
            named.push_back(text.substr(marker.size()));
        }
    }
}

std::vector<std::string> filesTheFormNames(const FormModel& form, const RecordStore& records) {
    std::vector<std::string> named;
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        const std::string& param1 = form.text(slot, FieldText::Param1);
        const FieldType type = fieldTypeOf(slot);
        // For these types the first parameter is the file name itself; for the others it is a text
        // that may carry a media marker.
        if (type == FieldType::Picture || type == FieldType::TextFile || type == FieldType::WaveSound) {
            if (!param1.empty()) named.push_back(param1);
        } else {
            addMediaFile(param1, named);
        }
    }
    // Records and fields count from 1. The second bound keeps a record count above the capacity
    // from reading past the store.
    for (int record = 1; record <= records.recordCount && record <= RecordCapacity; ++record) {
        for (int field = 1; field <= EditableFieldCount; ++field) addMediaFile(records.field(record, field), named);
    }
    return named;
}

// The files of the form's media, as the drawing finds them, whatever the
// case of their names.
std::vector<std::string> mediaFilesFound(const FileSystem& files, const FormModel& form, const RecordStore& records) {
    std::vector<std::string> found;
    for (const std::string& named : filesTheFormNames(form, records)) {
        // A name that finds no file is dropped, as there is nothing an output could replace.
        if (auto file = files.findIgnoringCase(named)) found.push_back(std::move(*file));
    }
    return found;
}

}  // namespace

std::optional<std::string> inputWrittenBy(const CommandLine& line, const FileSystem& files) {
    for (const std::string& input : inputsOf(line, files)) {
        if (isOutput(line, input)) return input;
    }
    return std::nullopt;
}

std::optional<std::string> formInputWrittenBy(const CommandLine& line, const FileSystem& files, const FormModel& form,
                                              const RecordStore& records) {
    for (const std::string& media : mediaFilesFound(files, form, records)) {
        // The media names are Windows-1252, while the comparison and the returned name are UTF-8.
        if (isOutput(line, cp1252ToUtf8(media))) return cp1252ToUtf8(media);
    }
    return std::nullopt;
}

std::string outputRefusal(const std::string& output, const std::string& input) {
    return trUtf8(u8"Die Ausgabe ") + output + trUtf8(u8" ist zugleich die Eingabe ") + input +
           trUtf8(u8"; sie wird nicht überschrieben.");
}

namespace {

// A file the program holds or reads, and the kind of model file it is
// (none for the journal and the form's media).
struct LoadedInput {
    std::string name;
    std::optional<SavedFile> kind;
};

std::vector<LoadedInput> loadedInputsOf(const LoadedInputs& loaded, const FileSystem& files) {
    std::vector<LoadedInput> inputs;
    const std::pair<SavedFile, const char*> defaults[] = {{SavedFile::Form, DefaultFormFileName},
                                                          {SavedFile::Data, DefaultDataFileName},
                                                          {SavedFile::Articles, DefaultArticleFileName}};
    for (const auto& [kind, name] : defaults) {
        // Without a start folder the bare name is used, which is relative to the current folder.
        inputs.push_back({loaded.startFolder.empty() ? name : loaded.startFolder + "/" + name, kind});
    }
    const std::pair<SavedFile, const FileOrigin*> origins[] = {{SavedFile::Form, &loaded.form.formFileOrigin},
                                                               {SavedFile::Data, &loaded.dataFile.origin},
                                                               {SavedFile::Articles, &loaded.ledger.articleFileOrigin}};
    for (const auto& [kind, origin] : origins) {
        // An empty path means there is no file behind the model, hence nothing to protect.
        if (!origin->path.empty()) inputs.push_back({origin->path, kind});
    }
    inputs.push_back({journalPath(loaded.ledger), std::nullopt});
    const std::string& dataFile = loaded.dataFile.origin.path;
    if (!dataFile.empty()) {
        if (auto linkedForm = linkedFormOf(files, dataFile)) {
            // Counted as a form, so saving the form onto it is allowed while saving data onto it
            // is refused.
            inputs.push_back({std::move(*linkedForm), SavedFile::Form});
        }
    }
    for (std::string& media : mediaFilesFound(files, loaded.form, loaded.records)) {
        inputs.push_back({std::move(media), std::nullopt});
    }
    return inputs;
}

std::optional<std::string> inputReplacedBy(const std::string& output, std::optional<SavedFile> kind,
                                           const LoadedInputs& loaded, const FileSystem& files) {
    for (const LoadedInput& input : loadedInputsOf(loaded, files)) {
        // With SavedFile::Data the data files are skipped, but the journal and media, which have
        // no kind, are still compared. The test of kind itself matters: without it, a call with no
        // kind would equal theirs and skip just those files.
        if (kind && input.kind == kind) continue;
        if (isSameFile(cp1252ToUtf8(output), cp1252ToUtf8(input.name))) return input.name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> loadedInputWrittenBy(const std::string& output, const LoadedInputs& loaded,
                                                const FileSystem& files) {
    return inputReplacedBy(output, std::nullopt, loaded, files);
}

std::optional<std::string> loadedInputReplacedBy(const std::string& target, SavedFile kind, const LoadedInputs& loaded,
                                                 const FileSystem& files) {
    return inputReplacedBy(target, kind, loaded, files);
}

}  // namespace orv
