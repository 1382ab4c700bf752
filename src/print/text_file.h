#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/render_context.h"

namespace orv {

// A text file may hold 2 bytes and fewer than this many.
constexpr std::size_t TextFileSizeLimit = 32000;

// A line ends at a carriage return and the next one starts two bytes after
// it, whatever the byte in between; the part after the last carriage
// return is a line of its own.
std::vector<std::string> textFileLines(std::string_view content);

// A text-file slot: every line of the file at param1, with its markers
// applied, one below the other at the step of param2 (5 when not positive).
void drawTextFile(RenderContext& context, const FieldView& field, DevicePoint at);

}  // namespace orv
