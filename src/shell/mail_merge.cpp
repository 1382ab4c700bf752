#include "shell/mail_merge.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "shell/progress_line.h"
#include "text/codepage.h"
#include "text/terminal_text.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(500);

// "rows done / total" on one terminal line, at most every half second and
// once more at the end; a message of the run starts on a line of its own.
class MergeProgress {
public:
    MergeProgress(std::ostream& out, bool shown, std::optional<long long> total) : total_(total) {
        if (shown) line_.emplace(out);
    }
    // Without a total the last count may not have been shown yet.
    ~MergeProgress() {
        if (line_ && shown_ >= 0 && done_ != shown_) show();
    }
    MergeProgress(const MergeProgress&) = delete;
    MergeProgress& operator=(const MergeProgress&) = delete;

    void labelsDone(long long labels) {
        if (!line_) return;
        done_ = labels;
        const auto now = std::chrono::steady_clock::now();
        if (shown_ >= 0 && now - lastWritten_ < ProgressInterval && (!total_ || labels < *total_)) return;
        lastWritten_ = now;
        show();
    }

private:
    void show() {
        shown_ = done_;
        const std::string of = total_ ? " / " + std::to_string(*total_) : "";
        line_->show("orvanti: " + std::to_string(done_) + of + trUtf8(u8" Zeilen"));
    }

    // Unknown for a query, whose rows are counted only at its end.
    const std::optional<long long> total_;
    std::optional<ProgressLine> line_;
    long long done_ = 0;
    long long shown_ = -1;  // none yet
    std::chrono::steady_clock::time_point lastWritten_;
};

// A message of the merge, a Windows-1252 list of lines (its "|" breaking
// them) after the UTF-8 text.
void tell(std::ostream& report, const std::string& utf8, const std::string& programText) {
    // Only the converted program text has its "|" turned into line breaks; one in the UTF-8 part,
    // for instance in a file name, stays.
    std::string text = cp1252ToUtf8(programText);
    std::replace(text.begin(), text.end(), '|', '\n');
    report << "orvanti: " << forTerminal(utf8 + text) << "\n";
}

// A source's reason, in Windows-1252, as it stands: a database's may
// quote a "|" of the query.
void tellReason(std::ostream& report, const std::string& utf8, const std::string& reason) {
    report << "orvanti: " << forTerminal(utf8 + cp1252ToUtf8(reason)) << "\n";
}

// The source's blocks, each checked for rows that name the output as a
// file to read; such a block ends the merge as broken, so that the output
// is not written.
class CheckedBlocks : public RecordBlocks {
public:
    CheckedBlocks(MergeSource& source, const MailMerge& merge) : source_(source), merge_(merge) {}

    bool loadNextBlock(RecordStore& store) override {
        if (inputWritten_ || !source_.loadNextBlock(store)) return false;
        if (merge_.inputOfRows) inputWritten_ = merge_.inputOfRows(store);
        return !inputWritten_;
    }
    void rewind() override { source_.rewind(); }
    bool broken() const override { return source_.broken() || inputWritten_.has_value(); }

    const std::optional<std::string>& inputWritten() const { return inputWritten_; }

private:
    MergeSource& source_;
    const MailMerge& merge_;
    std::optional<std::string> inputWritten_;
};

}  // namespace

MailMergeResult printMailMerge(Program& program, MergeSource& source, const MailMerge& merge, std::ostream& report,
                               bool reportIsTerminal) {
    const std::string named = merge.noun + " " + merge.shownName;
    if (const auto failure = source.open(program.form)) {
        tellReason(report, trUtf8(u8"Die ") + named + trUtf8(u8" kann nicht gelesen werden: "), *failure);
        return {PrintOutcome::NotPrinted, false, std::nullopt};
    }
    MailMergeResult result;
    {
        const auto rows = source.recordRows();
        MergeProgress progress(report, reportIsTerminal,
                               rows ? std::optional<long long>(*rows * merge.copies) : std::nullopt);
        CheckedBlocks blocks(source, merge);
        result.outcome =
            program.printEngine().printMerge(blocks, [&progress](long long labels) { progress.labelsDone(labels); });
        result.inputWritten = blocks.inputWritten();
    }
    if (result.inputWritten) return result;
    if (const auto& failure = source.failure()) {
        tellReason(report, trUtf8(u8"Die ") + named + trUtf8(u8" konnte nicht zu Ende gelesen werden: "), *failure);
        result.sourceRead = false;
    }
    if (const std::string lines = whatDidNotFit(source.report()); !lines.empty()) {
        tell(report, trUtf8(u8"Nicht alles aus der ") + named + trUtf8(u8" passte in die Felder:"), lines);
    }
    // Each slot's first failure was told as it happened; how many labels
    // lack their code is said at the end.
    const long long asText = program.printEngine().state().barcodeReports.printedAsText();
    if (result.outcome != PrintOutcome::NotPrinted && asText > 0) {
        tell(report,
             asText == 1 ? trUtf8(u8"1 Strichcode konnte nicht erzeugt werden und ist als Text gedruckt.")
                         : std::to_string(asText) +
                               trUtf8(u8" Strichcodes konnten nicht erzeugt werden und sind als Text gedruckt."),
             {});
    }
    return result;
}

}  // namespace orv
