#pragma once

#include "ledger/ledger.h"

namespace orv {

// The consolidated balance of the current account, stored in its newBalance.
void computeNewBalance(Ledger& ledger);

}  // namespace orv
