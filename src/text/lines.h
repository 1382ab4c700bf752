#pragma once

#include <string>
#include <string_view>

// Line reading and writing of the program's text files. Files are read
// whole into memory and written whole, so lines come from and go to strings.

namespace orv {

// Reads whole lines from file content: a line ends at LF, a CR right before
// the LF is dropped, carriage returns elsewhere stay in the line.
class LineReader {
public:
    explicit LineReader(std::string_view content) : content_(content) {}

    // False at the end of the content, when no line can be read.
    [[nodiscard]] bool readLine(std::string& line);
    [[nodiscard]] bool atEnd() const { return position_ >= content_.size(); }
    std::size_t linesRead() const { return linesRead_; }

private:
    std::string_view content_;
    std::size_t position_ = 0;
    std::size_t linesRead_ = 0;
};

// Appends the text and CR LF.
void writeLine(std::string& out, std::string_view text);
// Appends formatNumber of the value and CR LF.
void writeNumberLine(std::string& out, double value);

}  // namespace orv
