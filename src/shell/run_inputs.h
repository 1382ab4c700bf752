#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "platform/file_system.h"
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

}  // namespace orv
