/*
 * Splits content into lines by moving position_ past each line feed, and appends lines with CR LF
 * endings.
 */
#include "text/lines.h"

#include "text/numbers.h"

namespace orv {

bool LineReader::readLine(std::string& line) {
    if (atEnd()) return false;
    const std::size_t lineFeed = content_.find('\n', position_);
    if (lineFeed == std::string_view::npos) {
        // A last line without LF still counts, and keeps a CR at its end.
        line.assign(content_.substr(position_));
        position_ = content_.size();
    } else {
        std::size_t length = lineFeed - position_;
        // The length test keeps an empty first line from reading before the content.
        if (length > 0 && content_[lineFeed - 1] == '\r') --length;
        line.assign(content_.substr(position_, length));
        position_ = lineFeed + 1;
    }
    ++linesRead_;
    return true;
}

void writeLine(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void writeNumberLine(std::string& out, double value) { writeLine(out, formatNumber(value)); }

}  // namespace orv
