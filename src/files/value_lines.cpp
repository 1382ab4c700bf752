/*
 * Collects a file's values as lines, counting each so that the first with a line feed can be
 * named.
 */
#include "files/value_lines.h"

#include "text/lines.h"

namespace orv {

void ValueLines::add(std::string_view value) {
    ++lineCount_;
    if (firstBrokenLine_ == 0 && value.find('\n') != std::string_view::npos) firstBrokenLine_ = lineCount_;
    writeLine(text_, value);
}

void ValueLines::addNumber(double value) {
    // Numbers count as lines too, or the place of a later broken value would be off.
    ++lineCount_;
    writeNumberLine(text_, value);
}

}  // namespace orv
