#pragma once

#include "form/form_model.h"
#include "ledger/ledger.h"
#include "platform/clock.h"
#include "records/record_store.h"
#include "text/table.h"

namespace orv {

// The number each slot left at its last building: sums read the others'.
using FieldValues = Table<double, FieldSlotCount>;

// What a field's text is built from. The members refer to the program's
// models; building writes the slot's value and, for article lines, the
// booking's article number and quantity, which the booking shares.
struct FieldSources {
    const FormModel& form;
    const DataRecord& record;  // an empty record where the label shows none
    Ledger& ledger;
    const Clock& clock;
    FieldValues& values;
    long long runningNumber;  // of the label
    int page;                 // of the form
};

}  // namespace orv
