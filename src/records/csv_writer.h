#pragma once

#include <string>

#include "form/form_model.h"
#include "records/record_store.h"

// Records for spreadsheets: a header line of the designations of form
// slots 1..19, then fields 1..19 of records 1..recordCount, one line each.
// UTF-8 behind a byte-order mark, commas between the values, a value in
// double quotes where it holds a comma, a quote, a line break or blanks at
// its ends, CR LF after every line.

namespace orv {

std::string recordsToCsv(const RecordStore& store, const FormModel& form);

}  // namespace orv
