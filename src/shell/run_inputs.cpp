#include "shell/run_inputs.h"

#include <filesystem>
#include <system_error>

#include "form/form_file.h"
#include "ledger/article_file.h"
#include "ledger/journal.h"
#include "records/data_file.h"
#include "text/codepage.h"

namespace orv {

std::vector<std::string> inputsOf(const CommandLine& line, const FileSystem& files) {
    std::vector<std::string> inputs{DefaultFormFileName, DefaultDataFileName, DefaultArticleFileName};
    for (const std::string* named : {&line.formFile, &line.dataFile, &line.articleFile, &line.csvFile}) {
        if (!named->empty()) inputs.push_back(*named);
    }
    // The run answers "Ja" when the data file offers its form.
    const std::string dataFile = line.dataFile.empty() ? DefaultDataFileName : line.dataFile;
    if (const auto dataName = utf8ToCp1252(dataFile)) {
        if (const auto linkedForm = linkedFormOf(files, *dataName)) inputs.push_back(cp1252ToUtf8(*linkedForm));
    }
    if (line.mode == RunMode::Journal) {
        inputs.push_back(journalFileName(line.articleFile.empty() ? DefaultArticleFileName : line.articleFile));
    }
    return inputs;
}

std::optional<std::string> inputWrittenBy(const CommandLine& line, const FileSystem& files) {
    for (const std::string& input : inputsOf(line, files)) {
        std::error_code error;
        if (std::filesystem::equivalent(line.output, input, error)) return input;
    }
    return std::nullopt;
}

}  // namespace orv
