#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/database_query.h"
#include "records/merge_source.h"

// The rows of a database query as the records of a mail merge: the
// columns in order are fields 1..19 and their names the designations of
// slots 1..19; NULL is an empty field, and text becomes Windows-1252, a
// character the code page lacks a "?" counted in the report. The rows are
// fetched a block at a time; each copy runs the query again.

namespace orv {

// A database's UTF-8 text as Windows-1252, every character the code page
// lacks (and every byte that is no UTF-8, and NUL) a "?", which sets
// foreign; line ends of every kind become "\n".
std::string programText(std::string_view utf8, bool& foreign);
std::string programText(std::string_view utf8);

// A database row as the record it becomes, cut to fit as a CSV row is;
// values with a character Windows-1252 lacks are counted.
CsvRow recordRowOf(const DatabaseRow& values, int& valuesWithForeignCharacters);

class DatabaseBlocks : public MergeSource {
public:
    // url and sql in UTF-8.
    DatabaseBlocks(std::string url, std::string sql) : url_(std::move(url)), sql_(std::move(sql)) {}

    // Connects and runs the query; the columns' names become the
    // designations.
    [[nodiscard]] std::optional<std::string> open(FormModel& form) override;
    // Known only at the end.
    std::optional<std::int64_t> recordRows() const override { return std::nullopt; }
    const FitReport& report() const override { return report_; }
    const std::optional<std::string>& failure() const override { return failure_; }

    [[nodiscard]] bool loadNextBlock(RecordStore& store) override;
    void rewind() override;

private:
    // The query started again; false, with failure_, when it cannot be.
    bool start();

    const std::string url_;
    const std::string sql_;
    std::unique_ptr<DatabaseQuery> query_;
    FitReport report_;
    std::optional<std::string> failure_;
    // The first copy's blocks count what does not fit into the fields.
    bool countingFits_ = true;
};

}  // namespace orv
