#include "shell/mail_merge.h"

#include <chrono>

#include "records/csv_blocks.h"
#include "text/codepage.h"

namespace orv {
namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(500);

// "rows done / total" on one terminal line, at most every half second.
class MergeProgress {
public:
    MergeProgress(std::ostream& out, bool shown, long long total) : out_(out), shown_(shown), total_(total) {}
    ~MergeProgress() {
        if (written_) out_ << "\n";
    }

    void labelsDone(long long labels) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (written_ && now - lastWritten_ < ProgressInterval && labels < total_) return;
        lastWritten_ = now;
        written_ = true;
        out_ << "\rorvanti: " << labels << " / " << total_ << " Zeilen" << std::flush;
    }

private:
    std::ostream& out_;
    const bool shown_;
    const long long total_;
    bool written_ = false;
    std::chrono::steady_clock::time_point lastWritten_;
};

}  // namespace

MailMergeResult printMailMerge(Program& program, const MailMergeFile& file, std::ostream& report,
                               bool reportIsTerminal) {
    const std::string& shownName = file.shownName;
    CsvBlocks blocks(program.services().files, file.path, file.firstRowNamesFields);
    if (const auto failure = blocks.open(program.form)) {
        report << "orvanti: Die Datei " << shownName << " kann nicht gelesen werden: " << cp1252ToUtf8(*failure)
               << "\n";
        return {PrintOutcome::NotPrinted, false};
    }
    MailMergeResult result;
    {
        MergeProgress progress(report, reportIsTerminal, blocks.recordRows() * file.copies);
        result.outcome = program.printEngine().printMerge(
            blocks, [&progress](long long labels) { progress.labelsDone(labels); });
    }
    if (const auto& failure = blocks.failure()) {
        report << "orvanti: Die Datei " << shownName << " konnte nicht zu Ende gelesen werden: "
               << cp1252ToUtf8(*failure) << "\n";
        result.fileRead = false;
    }
    if (const std::string lines = whatDidNotFit(blocks.report()); !lines.empty()) {
        std::string text = cp1252ToUtf8(lines);
        for (char& c : text) {
            if (c == '|') c = '\n';
        }
        report << "orvanti: Nicht alles aus der Datei " << shownName << " passte in die Felder:" << text << "\n";
    }
    return result;
}

}  // namespace orv
