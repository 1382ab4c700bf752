#pragma once

#include <map>
#include <optional>
#include <string>

#include "fields/field_sources.h"
#include "form/form_model.h"
#include "platform/canvas.h"
#include "platform/file_system.h"
#include "print/barcode_reports.h"
#include "print/device_scale.h"
#include "print/page_copies.h"
#include "print/text_overflows.h"
#include "text/table.h"

namespace orv {

// Form pages are bands of 10000 tenths of a millimetre in y.
constexpr double PageBandHeight = 10000;

// A text-file slot's file as found and read.
struct TextFileRead {
    std::optional<std::string> found;  // the file the path names, nothing when there is none
    FileContent file;
};

// The print engine's state, one object for the whole run of the program.
struct PrintState {
    DeviceScale scale;
    // The number each slot left at its last drawing; never reset as a whole.
    FieldValues fieldValue;
    // Print-once slots already drawn on the current page.
    Table<bool, FieldSlotCount> printedOnce;
    BarcodeReports barcodeReports;
    TextOverflows textOverflows;
    PageCopies pageCopies;

    // Set for the duration of a drawing: the device drawn on, the preview's
    // scroll offsets in device pixels, the form page and the position in
    // the visible list of the record drawn.
    Canvas* output = nullptr;
    double scrollOffsetX = 0;
    double scrollOffsetY = 0;
    int page = 1;
    int printPosition = 1;
    // The rows of a mail merge before the block the store holds, so that
    // the running number counts the rows of the file; 0 outside a merge.
    long long positionsBefore = 0;
    // Tenths of a millimetre from one label to the next in the grid.
    double pitchX = 0;
    double pitchY = 0;
    // The preview frames texts that run over instead of noting them.
    bool framesOverflows = false;
    // The files of text-file slots by the path the slot gives, read once
    // per print run or preview drawing rather than once per label.
    std::map<std::string, TextFileRead> textFiles;
};

// The running number of the label drawn: its position in the visible list,
// or in a mail merge its row in the file.
inline long long runningNumber(const PrintState& state) { return state.positionsBefore + state.printPosition; }

}  // namespace orv
