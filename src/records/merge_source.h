#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "records/csv_reader.h"
#include "records/csv_rows.h"
#include "records/record_blocks.h"
#include "records/record_store.h"

// Where the rows of a mail merge come from: a CSV file or a database query.
// Each source opens once, may name the fields, and then hands its rows to
// the print engine in blocks of at most a store's worth, as often as the
// copies ask.

namespace orv {

class MergeSource : public RecordBlocks {
public:
    // Rows per block; the store holds no more.
    static constexpr int BlockRows = RecordCapacity;

    // Opens the source; the designations of slots 1..19 come from it when
    // it names its columns. The reason, in Windows-1252, when it cannot be
    // opened.
    [[nodiscard]] virtual std::optional<std::string> open(FormModel& form) = 0;
    // The rows that become records, when the source knows them before the
    // first block.
    virtual std::optional<std::int64_t> recordRows() const = 0;
    // What did not fit into the fields, counted over the first copy.
    virtual const FitReport& report() const = 0;
    // Why the rows ended before their end, in Windows-1252.
    virtual const std::optional<std::string>& failure() const = 0;

    bool broken() const override { return failure().has_value(); }
};

// Puts a block of rows into records 1..n of the store, every one of them
// visible, whatever filter the data dialog holds.
void putBlock(const std::vector<CsvRow>& rows, RecordStore& store, FitReport& report);

}  // namespace orv
