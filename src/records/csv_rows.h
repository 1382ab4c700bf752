#pragma once

#include <string>
#include <vector>

#include "form/form_model.h"
#include "records/csv_reader.h"
#include "records/record_store.h"

// CSV rows as records: the first 19 values of a row fill fields 1..19, each
// cut to fit an edit row and put on one line; what is left out or changed
// is counted for one message.

namespace orv {

// How many values of an import were changed or left out to fit, by kind.
struct FitReport {
    int beyondLastColumn = 0;
    int beyondLastRecord = 0;
    int cut = 0;
    int lineBreaks = 0;
    int nulCharacters = 0;
    int foreignCharacters = 0;
};

// Records 1..kept stay; the rows after the skipped ones follow them, as
// many as fit, and the records after those are emptied. The visible list is
// left to the caller.
void putRecords(const std::vector<CsvRow>& rows, std::size_t skipped, RecordStore& store, FitReport& report,
                int kept = 0);

// The designations of form slots 1..19 from a row; slots beyond its columns
// keep theirs.
void takeDesignations(const CsvRow& row, FormModel& form, FitReport& report);

// The lines of the message on what did not fit, one per kind; empty when
// everything fitted.
std::string whatDidNotFit(const FitReport& report);

}  // namespace orv
