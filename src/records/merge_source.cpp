/*
 * Loads one block into the store and resets the visible list to 1..n, starting at the first
 * position.
 */
#include "records/merge_source.h"

namespace orv {

void putBlock(const std::vector<CsvRow>& rows, RecordStore& store, FitReport& report) {
    putRecords(rows, 0, store, report);
    for (int position = 1; position <= store.recordCount; ++position) store.visibleList[position] = position;
    store.visibleCount = store.recordCount;
    store.currentPosition = 1;
}

}  // namespace orv
