/*
 * Keeps the list of visible record numbers in step with the filter, and the current position
 * within that list. Positions count places in visibleList, while records are reached by the number
 * stored there. Rebuilding and appending set only the position; currentRecord follows when moveTo
 * is called.
 */
#include "records/record_store.h"

#include <algorithm>

#include "text/text_primitives.h"

namespace orv {

bool RecordStore::fieldMatches(std::string_view value, std::string_view term) { return findText(value, term) != 0; }

bool RecordStore::filterInForce() const {
    return std::any_of(filterTerms.begin(), filterTerms.end(), [](const std::string& term) { return !term.empty(); });
}

bool RecordStore::holdsValues() const {
    // Only records in use are looked at, but with all 20 fields, the directory listing included.
    for (int r = 1; r <= recordCount; ++r) {
        if (std::any_of(records[r].begin(), records[r].end(), [](const std::string& v) { return !v.empty(); })) {
            return true;
        }
    }
    return false;
}

RebuildOutcome RecordStore::rebuildVisibleList() {
    matchFlags.fill(1);
    const bool filtering = filterInForce();
    for (int f = 1; f <= EditableFieldCount; ++f) {
        if (filterTerms[f].empty()) continue;
        for (int r = 1; r <= recordCount; ++r) {
            // One failing term clears the flag for good, so a record must match every term that is
            // not empty.
            if (!fieldMatches(records[r][f], filterTerms[f])) matchFlags[r] = 0;
        }
    }
    visibleCount = 0;
    if (filtering) {
        for (int r = 1; r <= recordCount; ++r) {
            // If only records 2 and 5 of 6 pass, the list begins 2, 5 and visibleCount is 2;
            // entries behind that are stale.
            if (matchFlags[r] == 1) visibleList[++visibleCount] = r;
        }
    }
    const bool matchedNothing = filtering && visibleCount == 0;
    if (!filtering || matchedNothing) {
        for (int p = 1; p <= recordCount; ++p) visibleList[p] = p;
        visibleCount = recordCount;
    }
    currentPosition = 1;
    return matchedNothing ? RebuildOutcome::FilterMatchedNothing : RebuildOutcome::Done;
}

void RecordStore::startFirstRecord() {
    records[1] = DataRecord{};
    recordCount = 1;
    visibleCount = 0;
    appendVisible(1);
    currentRecord = 1;
}

void RecordStore::appendVisible(int record) {
    visibleList[++visibleCount] = record;
    currentPosition = visibleCount;
}

void RecordStore::moveTo(int position) {
    // The lower bound is applied last, so an empty list gives position 1 rather than 0;
    // currentRecord then stays as it was.
    currentPosition = std::max(std::min(position, visibleCount), 1);
    if (visibleCount >= 1) currentRecord = visibleList[currentPosition];
}

}  // namespace orv
