#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "platform/file_system.h"
#include "records/csv_reader.h"
#include "records/csv_rows.h"
#include "records/merge_source.h"

// The rows of a CSV file of any length, read piece by piece and put into
// the record store at most a store's worth at a time, as the "CSV" button
// reads them: fields 1..19 from the first 19 values, the first row taken
// as the designations of slots 1..19 when asked.

namespace orv {

class CsvBlocks : public MergeSource {
public:
    CsvBlocks(const FileSystem& files, std::string path, bool firstRowNamesFields)
        : files_(files), path_(std::move(path)), firstRowNamesFields_(firstRowNamesFields) {}

    // Reads the whole file once, to judge its encoding and separator and to
    // count its rows; with firstRowNamesFields the first row becomes the
    // designations. The system's reason when the file cannot be read.
    [[nodiscard]] std::optional<std::string> open(FormModel& form) override;
    std::optional<std::int64_t> recordRows() const override { return recordRows_; }
    const FitReport& report() const override { return report_; }
    // Why a read after open failed; the blocks end there.
    const std::optional<std::string>& failure() const override { return failure_; }

    [[nodiscard]] bool loadNextBlock(RecordStore& store) override;
    void rewind() override;

private:
    // The next piece of the file into the reader; false at the end or on
    // failure.
    bool readPiece(std::vector<CsvRow>& rows);

    const FileSystem& files_;
    const std::string path_;
    const bool firstRowNamesFields_;
    CsvEncoding encoding_ = CsvEncoding::Utf8;
    char separator_ = ',';
    std::size_t textStart_ = 0;
    std::int64_t recordRows_ = 0;
    FitReport report_;
    std::optional<std::string> failure_;

    std::optional<CsvRowReader> reader_;
    std::uint64_t offset_ = 0;
    bool atEnd_ = false;
    bool headerSkipped_ = false;
    // The first copy's blocks count what does not fit into the fields.
    bool countingFits_ = false;
    // Rows read but not yet put into the store.
    std::vector<CsvRow> pending_;
};

}  // namespace orv
