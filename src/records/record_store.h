#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/table.h"

// The user's records: at most 1000 of 20 text fields, and the visible list
// through which they are shown and printed.

namespace orv {

constexpr int RecordCapacity = 1000;
constexpr int RecordFieldCount = 20;
constexpr int EditableFieldCount = 19;
constexpr int DirectoryListingField = 20;

using DataRecord = Table<std::string, RecordFieldCount>;

enum class RebuildOutcome {
    Done,
    // A filter was in force and matched nothing; all records are visible.
    FilterMatchedNothing,
};

struct RecordStore {
    Table<DataRecord, RecordCapacity> records;
    int recordCount = 1;
    Table<std::int32_t, RecordCapacity> visibleList;
    int visibleCount = 1;
    int currentPosition = 1;
    int currentRecord = 1;
    Table<std::string, EditableFieldCount> filterTerms;
    Table<std::string, EditableFieldCount> searchTerms;
    Table<std::int32_t, RecordCapacity> matchFlags;
    Table<std::string, RecordCapacity> sortKeys;

    RecordStore() { visibleList[1] = 1; }

    const std::string& field(int record, int f) const { return records[record][f]; }
    void setField(int record, int f, std::string value) { records[record][f] = std::move(value); }

    // Applies the filter terms and lists the passing records in ascending
    // order at position 1; without a filter, or when it matches nothing,
    // every record.
    RebuildOutcome rebuildVisibleList();
    [[nodiscard]] bool filterInForce() const;
    // True when a record in use holds a value.
    [[nodiscard]] bool holdsValues() const;

    // A store without records gets its first one, empty, as the only
    // visible and the current record.
    void startFirstRecord();
    // Appends a record to the visible list and makes it the current position.
    void appendVisible(int record);
    // Current position clamped to 1..visibleCount, current record after it.
    void moveTo(int position);

    // A term matches a value that holds it as a run of bytes.
    [[nodiscard]] static bool fieldMatches(std::string_view value, std::string_view term);
};

}  // namespace orv
