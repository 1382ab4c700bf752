#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "print/print_engine.h"
#include "records/merge_source.h"
#include "shell/program.h"

namespace orv {

// A mail merge of the command line: every row of a CSV file or a database
// query through the loaded form into the print engine's document, in
// blocks through the record store. Progress goes to the report stream when
// it is a terminal; what cannot be read, and what did not fit into the
// fields, is said there.
struct MailMerge {
    std::string noun;       // what the messages call the source: "Datei", "Datenbank"
    std::string shownName;  // UTF-8, as the user may see it
    int copies = 1;         // as the print dialog answers
    // The input that the output would replace, of the files a block of
    // rows makes the form read ("#Bild", "#Sound" in a value): such a
    // merge ends before anything is written.
    std::function<std::optional<std::string>(const RecordStore&)> inputOfRows;
};
struct MailMergeResult {
    PrintOutcome outcome = PrintOutcome::NotPrinted;
    bool sourceRead = true;                   // false when the rows could not be read to their end
    std::optional<std::string> inputWritten;  // the input the rows named, UTF-8
};
[[nodiscard]] MailMergeResult printMailMerge(Program& program, MergeSource& source, const MailMerge& merge,
                                             std::ostream& report, bool reportIsTerminal);

}  // namespace orv
