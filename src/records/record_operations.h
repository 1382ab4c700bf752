#pragma once

#include "platform/ui.h"
#include "records/data_dialog.h"
#include "records/record_store.h"

// "Neueintrag" and "Löschen": an empty record at the end, or the current
// record removed with every later record moving down one place.

namespace orv {

void newRecord(Ui& ui, RecordStore& store, DataDialog& dialog);
void deleteRecord(Ui& ui, RecordStore& store, DataDialog& dialog);

}  // namespace orv
