#include "records/csv_reader.h"

#include <array>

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

// Continuation bytes a lead byte asks for; -1 for a byte that leads none.
int continuationBytesOf(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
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

}  // namespace

void CsvFormatJudge::read(std::string_view piece) {
    if (!started_) {
        started_ = true;
        byteOrderMark_ = piece.starts_with(ByteOrderMark);
        if (byteOrderMark_) piece.remove_prefix(ByteOrderMark.size());
    }
    for (const char c : piece) {
        const auto byte = static_cast<unsigned char>(c);
        if (continuationBytesDue_ > 0) {
            if ((byte & 0xC0) == 0x80) {
                --continuationBytesDue_;
            } else {
                validUtf8_ = false;
                continuationBytesDue_ = 0;
            }
        } else {
            continuationBytesDue_ = continuationBytesOf(byte);
            if (continuationBytesDue_ < 0) {
                validUtf8_ = false;
                continuationBytesDue_ = 0;
            }
        }
        // The separator: the candidate used most outside quotes in the first line.
        if (firstLineEnded_) continue;
        if (c == Quote) firstLineQuoted_ = !firstLineQuoted_;
        if (firstLineQuoted_) continue;
        if (isLineEnd(c)) {
            firstLineEnded_ = true;
            continue;
        }
        for (std::size_t k = 0; k < SeparatorCandidates.size(); ++k) {
            if (c == SeparatorCandidates[k]) ++uses_[k];
        }
    }
}

CsvEncoding CsvFormatJudge::encoding() const {
    if (byteOrderMark_) return CsvEncoding::Utf8WithByteOrderMark;
    return validUtf8_ && continuationBytesDue_ == 0 ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
}

char CsvFormatJudge::separator() const {
    std::size_t best = 0;
    for (std::size_t k = 1; k < SeparatorCandidates.size(); ++k) {
        if (uses_[k] > uses_[best]) best = k;
    }
    return SeparatorCandidates[best];
}

std::size_t CsvFormatJudge::byteOrderMarkLength() const { return byteOrderMark_ ? ByteOrderMark.size() : 0; }

void CsvRowReader::read(std::string_view piece, std::vector<CsvRow>& rows) {
    for (const char c : piece) readByte(c, rows);
}

void CsvRowReader::readByte(char c, std::vector<CsvRow>& rows) {
    if (lineFeedDue_) {
        lineFeedDue_ = false;
        if (c == '\n') return;
    }
    if (quoteDue_) {
        quoteDue_ = false;
        if (c == Quote) {
            value_ += Quote;
            return;
        }
        // What follows the closing quote up to the separator still belongs
        // to the value.
        quoted_ = false;
        atValueStart_ = false;
    }
    if (quoted_) {
        if (c == Quote) {
            quoteDue_ = true;
        } else if (isLineEnd(c)) {
            value_ += '\n';
            lineFeedDue_ = c == '\r';
        } else {
            value_ += c;
        }
        return;
    }
    if (c == Quote && atValueStart_) {
        quoted_ = true;
        rowHasText_ = true;
    } else if (c == separator_) {
        endValue();
        rowHasText_ = true;
    } else if (isLineEnd(c)) {
        lineFeedDue_ = c == '\r';
        endRow(rows);
    } else {
        value_ += c;
        atValueStart_ = false;
        rowHasText_ = true;
    }
}

// A quote left open runs to the end of the text.
void CsvRowReader::finish(std::vector<CsvRow>& rows) { endRow(rows); }

void CsvRowReader::endValue() {
    if (encoding_ == CsvEncoding::Windows1252) {
        row_.push_back(std::move(value_));
    } else {
        bool foreign = false;
        row_.push_back(fromUtf8(value_, foreign));
        if (foreign) ++valuesWithForeignCharacters_;
    }
    value_.clear();
    atValueStart_ = true;
}

void CsvRowReader::endRow(std::vector<CsvRow>& rows) {
    if (rowHasText_) {
        endValue();
        rows.push_back(std::move(row_));
    }
    row_.clear();
    value_.clear();
    quoted_ = false;
    quoteDue_ = false;
    atValueStart_ = true;
    rowHasText_ = false;
}

CsvTable readCsv(std::string_view content) {
    CsvFormatJudge judge;
    judge.read(content);
    CsvTable table;
    table.encoding = judge.encoding();
    table.separator = judge.separator();
    CsvRowReader reader(table.encoding, table.separator);
    content.remove_prefix(judge.byteOrderMarkLength());
    reader.read(content, table.rows);
    reader.finish(table.rows);
    table.valuesWithForeignCharacters = reader.valuesWithForeignCharacters();
    return table;
}

}  // namespace orv
