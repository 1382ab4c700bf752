#include "records/csv_reader.h"

#include <array>
#include <cstddef>

#include "text/codepage.h"

namespace orv {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<char, 3> SeparatorCandidates = {',', ';', '\t'};
constexpr char Quote = '"';
constexpr char ForeignCharacter = '?';

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the UTF-8 sequence at position, judged by its lead byte
// and the continuation bytes it needs; 0 when the bytes form none.
std::size_t utf8SequenceLength(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (text.size() - position < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[position + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t length = utf8SequenceLength(text, position);
        if (length == 0) return false;
        position += length;
    }
    return true;
}

// The value in Windows-1252, each character it cannot hold a "?".
std::string fromUtf8(std::string_view value, bool& foreign) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t position = 0; position < value.size();) {
        const std::size_t length = utf8SequenceLength(value, position);
        const std::optional<std::string> character =
            length == 0 ? std::nullopt : utf8ToCp1252(value.substr(position, length));
        if (character) {
            out += *character;
        } else {
            out += ForeignCharacter;
            foreign = true;
        }
        position += length == 0 ? 1 : length;
    }
    return out;
}

// The candidate used most outside quotes in the first line.
char detectSeparator(std::string_view text) {
    std::array<int, SeparatorCandidates.size()> uses{};
    bool quoted = false;
    for (const char c : text) {
        if (c == Quote) quoted = !quoted;
        if (quoted) continue;
        if (isLineEnd(c)) break;
        for (std::size_t k = 0; k < SeparatorCandidates.size(); ++k) {
            if (c == SeparatorCandidates[k]) ++uses[k];
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < uses.size(); ++k) {
        if (uses[k] > uses[best]) best = k;
    }
    return SeparatorCandidates[best];
}

class CsvParser {
public:
    CsvParser(std::string_view text, CsvTable& table) : text_(text), table_(table) {}

    void parse() {
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (quoted_) {
                readQuoted(c);
            } else if (c == Quote && atValueStart_) {
                quoted_ = true;
                rowHasText_ = true;
                ++position_;
            } else if (c == table_.separator) {
                endValue();
                rowHasText_ = true;
                ++position_;
            } else if (isLineEnd(c)) {
                skipLineEnd();
                endRow();
            } else {
                value_ += c;
                atValueStart_ = false;
                rowHasText_ = true;
                ++position_;
            }
        }
        // A quote left open runs to the end of the file.
        endRow();
    }

private:
    void readQuoted(char c) {
        if (c == Quote) {
            if (position_ + 1 < text_.size() && text_[position_ + 1] == Quote) {
                value_ += Quote;
                position_ += 2;
            } else {
                // What follows the closing quote up to the separator still
                // belongs to the value.
                quoted_ = false;
                atValueStart_ = false;
                ++position_;
            }
        } else if (isLineEnd(c)) {
            skipLineEnd();
            value_ += '\n';
        } else {
            value_ += c;
            ++position_;
        }
    }

    void skipLineEnd() {
        const bool pair = text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n';
        position_ += pair ? 2 : 1;
    }

    void endValue() {
        if (table_.encoding == CsvEncoding::Windows1252) {
            row_.push_back(std::move(value_));
        } else {
            bool foreign = false;
            row_.push_back(fromUtf8(value_, foreign));
            if (foreign) ++table_.valuesWithForeignCharacters;
        }
        value_.clear();
        atValueStart_ = true;
    }

    void endRow() {
        if (rowHasText_) {
            endValue();
            table_.rows.push_back(std::move(row_));
        }
        row_.clear();
        value_.clear();
        atValueStart_ = true;
        rowHasText_ = false;
    }

    std::string_view text_;
    CsvTable& table_;
    std::size_t position_ = 0;
    std::vector<std::string> row_;
    std::string value_;
    bool quoted_ = false;
    bool atValueStart_ = true;
    bool rowHasText_ = false;
};

}  // namespace

CsvTable readCsv(std::string_view content) {
    CsvTable table;
    if (content.starts_with(ByteOrderMark)) {
        content.remove_prefix(ByteOrderMark.size());
        table.encoding = CsvEncoding::Utf8WithByteOrderMark;
    } else if (!isUtf8(content)) {
        table.encoding = CsvEncoding::Windows1252;
    }
    table.separator = detectSeparator(content);
    CsvParser(content, table).parse();
    return table;
}

}  // namespace orv
