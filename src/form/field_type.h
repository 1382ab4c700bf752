#pragma once

#include <string>

// The type of a field slot follows from its number; it is never stored.

namespace orv {

enum class FieldType {
    DataText,
    FixedText,
    Frame,
    Line,
    Circle,
    Picture,
    TextFile,
    Date,
    Time,
    RecordNumber,
    WaveSound,
    Directory,
};

FieldType fieldTypeOf(int slot);

// What the form dialog and the info printout call a type and its four
// parameters; an empty parameter caption means the type does not use it.
struct FieldTypeCaptions {
    std::string dialogCaption;
    std::string shortName;
    std::string paramCaptions[4];
};

const FieldTypeCaptions& captionsOf(FieldType type);

// The first and last slot of the group a slot belongs to.
struct SlotGroup {
    int first;
    int last;
};
SlotGroup slotGroupOf(int slot);

}  // namespace orv
