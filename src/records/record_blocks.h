#pragma once

#include "records/record_store.h"

// Records that come in blocks through the record store, for a mail merge
// longer than the store holds.

namespace orv {

class RecordBlocks {
public:
    virtual ~RecordBlocks() = default;
    // Puts the next block into records 1..n of the store, all of them
    // visible; false, with the store unchanged, when none is left.
    [[nodiscard]] virtual bool loadNextBlock(RecordStore& store) = 0;
    // Starts again with the first block, for the next copy.
    virtual void rewind() = 0;
    // The blocks ended on a failure before their last row: what was
    // printed of them is no whole run.
    virtual bool broken() const = 0;
};

}  // namespace orv
