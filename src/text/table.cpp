/*
 * Prints the bad index with the table's range to stderr, then aborts.
 */
#include "text/table.h"

#include <cstdio>
#include <cstdlib>

namespace orv {

void tableIndexFault(int index, int capacity) {
    std::fprintf(stderr, "orvanti: table index %d outside 1..%d\n", index, capacity);
    std::abort();
}

}  // namespace orv
