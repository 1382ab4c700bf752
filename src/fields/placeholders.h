#pragma once

#include <optional>
#include <string>

#include "fields/barcode_marker.h"
#include "fields/field_actions.h"
#include "fields/field_sources.h"

namespace orv {

// What a text-bearing slot prints: a text, or, when the text carried the
// barcode marker, the content of that barcode; and what the text asks for
// besides.
struct FinishedText {
    std::string text;
    std::optional<BarcodeMarker> barcode;
    FieldActions actions;
};

// The text of a text-bearing slot for the record of the sources: its
// source text with every marker applied. Sets the slot's value; a "#Add"
// counter, article lines, a sound or a picture become actions. The barcode
// marker is taken out just before the designations, whose "#" alone would
// otherwise take its "#".
[[nodiscard]] FinishedText buildFieldText(const FieldSources& sources, int slot);

// The markers applied to a text already taken from its source, as for the
// lines of a text file.
[[nodiscard]] FinishedText applyMarkers(const FieldSources& sources, int slot, std::string text);

}  // namespace orv
