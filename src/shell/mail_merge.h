#pragma once

#include <ostream>
#include <string>

#include "print/print_engine.h"
#include "shell/program.h"

namespace orv {

// A mail merge of the command line: every row of the CSV file through the
// loaded form into the print engine's document, read in blocks through the
// record store. Progress goes to the report stream when it is a terminal;
// what cannot be read, and what did not fit into the fields, is said there.
struct MailMergeFile {
    std::string path;       // Windows-1252, as the program names files
    std::string shownName;  // as the user wrote it
    bool firstRowNamesFields = false;
    int copies = 1;         // as the print dialog answers
};
struct MailMergeResult {
    PrintOutcome outcome = PrintOutcome::NotPrinted;
    bool fileRead = true;  // false when the file could not be read to its end
};
[[nodiscard]] MailMergeResult printMailMerge(Program& program, const MailMergeFile& file, std::ostream& report,
                                             bool reportIsTerminal);

}  // namespace orv
