#pragma once

#include <string>
#include <string_view>

// The content of a file that holds one value per line, each ended by CR LF.
// A value holding a line feed would become two lines and shift every line
// after it, so the first such value is noted for the writer to refuse.

namespace orv {

class ValueLines {
public:
    void add(std::string_view value);
    // formatNumber of the value.
    void addNumber(double value);

    const std::string& text() const { return text_; }
    // The line, counted from 1, of the first value holding a line feed;
    // 0 when there is none.
    int firstBrokenLine() const { return firstBrokenLine_; }

private:
    std::string text_;
    int lineCount_ = 0;
    int firstBrokenLine_ = 0;
};

}  // namespace orv
