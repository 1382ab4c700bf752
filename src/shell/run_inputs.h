#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_session.h"
#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/file_system.h"
#include "records/data_file.h"
#include "records/record_store.h"
#include "shell/command_line.h"

// The files an unattended run reads, named as on the command line (UTF-8):
// those it names, the default files of the current folder, the form the
// data file brings along and the journal beside the article file.

namespace orv {

std::vector<std::string> inputsOf(const CommandLine& line, const FileSystem& files);

// The input that is the same file as the output, through whatever name or
// link; nothing when the output is none of them.
[[nodiscard]] std::optional<std::string> inputWrittenBy(const CommandLine& line, const FileSystem& files);

// The same for the files a printed or shown form reads once it and the
// records are loaded: pictures, text files, its wave file and the files of
// "#Bild" and "#Sound" in its texts and the records' fields.
[[nodiscard]] std::optional<std::string> formInputWrittenBy(const CommandLine& line, const FileSystem& files,
                                                            const FormModel& form, const RecordStore& records);

// Why an output is not written: it is an input (UTF-8, for the terminal
// and, converted, for the dialogs).
std::string outputRefusal(const std::string& output, const std::string& input);

// What the program holds loaded while the user chooses an output in a
// dialog: the same kinds of files as a command line names.
struct LoadedInputs {
    // The folder the default files were read from at the start.
    const std::string& startFolder;
    const FormModel& form;
    const RecordStore& records;
    const DataFileState& dataFile;
    const Ledger& ledger;
};

// The input that is the same file as the output chosen in a dialog: the
// default files of the start folder, the loaded form, data and article
// files, the journal beside the article file, the form the data file
// brings along and the files the form reads. Windows-1252 names.
[[nodiscard]] std::optional<std::string> loadedInputWrittenBy(const std::string& output, const LoadedInputs& loaded,
                                                              const FileSystem& files);

// The same for a save of the kind: the inputs of other kinds, so that the
// data may be saved under another data file's name (the start folder's
// default data file, for one) but never onto the journal.
[[nodiscard]] std::optional<std::string> loadedInputReplacedBy(const std::string& target, SavedFile kind,
                                                               const LoadedInputs& loaded, const FileSystem& files);

}  // namespace orv
