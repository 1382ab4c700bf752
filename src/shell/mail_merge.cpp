#include "shell/mail_merge.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "records/csv_blocks.h"
#include "shell/progress_line.h"
#include "text/codepage.h"
#include "text/terminal_text.h"

namespace orv {
namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(500);

// "rows done / total" on one terminal line, at most every half second; a
// message of the run starts on a line of its own.
class MergeProgress {
public:
    MergeProgress(std::ostream& out, bool shown, long long total) : total_(total) {
        if (shown) line_.emplace(out);
    }

    void labelsDone(long long labels) {
        if (!line_) return;
        const auto now = std::chrono::steady_clock::now();
        if (written_ && now - lastWritten_ < ProgressInterval && labels < total_) return;
        lastWritten_ = now;
        written_ = true;
        line_->show("orvanti: " + std::to_string(labels) + " / " + std::to_string(total_) + " Zeilen");
    }

private:
    const long long total_;
    std::optional<ProgressLine> line_;
    bool written_ = false;
    std::chrono::steady_clock::time_point lastWritten_;
};

// A message of the merge, a Windows-1252 reason or list of lines (its "|"
// breaking them) after the UTF-8 text.
void tell(std::ostream& report, const std::string& utf8, const std::string& programText) {
    std::string text = cp1252ToUtf8(programText);
    std::replace(text.begin(), text.end(), '|', '\n');
    report << "orvanti: " << forTerminal(utf8 + text) << "\n";
}

}  // namespace

MailMergeResult printMailMerge(Program& program, const MailMergeFile& file, std::ostream& report,
                               bool reportIsTerminal) {
    const std::string& shownName = file.shownName;
    CsvBlocks blocks(program.services().files, file.path, file.firstRowNamesFields);
    if (const auto failure = blocks.open(program.form)) {
        tell(report, "Die Datei " + shownName + " kann nicht gelesen werden: ", *failure);
        return {PrintOutcome::NotPrinted, false};
    }
    MailMergeResult result;
    {
        MergeProgress progress(report, reportIsTerminal, blocks.recordRows() * file.copies);
        result.outcome = program.printEngine().printMerge(
            blocks, [&progress](long long labels) { progress.labelsDone(labels); });
    }
    if (const auto& failure = blocks.failure()) {
        tell(report, "Die Datei " + shownName + " konnte nicht zu Ende gelesen werden: ", *failure);
        result.fileRead = false;
    }
    if (const std::string lines = whatDidNotFit(blocks.report()); !lines.empty()) {
        tell(report, "Nicht alles aus der Datei " + shownName + " passte in die Felder:", lines);
    }
    // Each slot's first failure was told as it happened; how many labels
    // lack their code is said at the end.
    const long long asText = program.printEngine().state().barcodeReports.printedAsText();
    if (result.outcome != PrintOutcome::NotPrinted && asText > 0) {
        tell(report,
             asText == 1
                 ? "1 Strichcode konnte nicht erzeugt werden und ist als Text gedruckt."
                 : std::to_string(asText) + " Strichcodes konnten nicht erzeugt werden und sind als Text gedruckt.",
             {});
    }
    return result;
}

}  // namespace orv
