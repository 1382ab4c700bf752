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

// The slot groups: their first and last slot numbers.
namespace FieldSlot {
enum : int {
    FirstDataText = 1,
    LastDataText = 19,
    FirstFixedText = 20,
    LastFixedText = 39,
    FirstFrame = 40,
    LastFrame = 44,
    FirstLine = 45,
    LastLine = 49,
    FirstCircle = 50,
    LastCircle = 54,
    FirstPicture = 55,
    LastPicture = 59,
    FirstTextFile = 60,
    LastTextFile = 61,
    FirstDate = 62,
    LastDate = 63,
    FirstTime = 64,
    LastTime = 65,
    FirstRecordNumber = 66,
    LastRecordNumber = 67,
    WaveSound = 68,
    Directory = 69,
};
}  // namespace FieldSlot

FieldType fieldTypeOf(int slot);
// Frames, lines and circles: placed with two points.
[[nodiscard]] bool isShape(FieldType type);

// What the form dialog and the info printout call a type and its four
// parameters; an empty parameter caption means the type does not use it.
struct FieldTypeCaptions {
    std::string dialogCaption;
    std::string shortName;
    std::string paramCaptions[4];
};

[[nodiscard]] FieldTypeCaptions captionsOf(FieldType type);

// The first and last slot of the group a slot belongs to.
struct SlotGroup {
    int first;
    int last;
};
SlotGroup slotGroupOf(int slot);

}  // namespace orv
