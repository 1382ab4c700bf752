#include "records/csv_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/dialog_ui.h"
#include "records/record_store.h"
#include "text/codepage.h"

namespace orv {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<char, 3> SeparatorCandidates = {',', ';', '\t'};
constexpr char Quote = '"';
constexpr char ForeignCharacter = '?';
constexpr std::size_t KeptValues = EditableFieldCount;
constexpr std::size_t KeptCharacters = ControlTextLimit;
// A whole file is read in pieces of this size: the rows of one piece are
// all that gather beyond those a table keeps.
constexpr std::size_t CsvPieceSize = 1 << 16;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Continuation bytes a lead byte asks for; -1 for a byte that leads none.
int continuationBytesOf(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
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
            addByte(Quote);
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
            addByte('\n');
            lineFeedDue_ = c == '\r';
        } else {
            addByte(c);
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
        addByte(c);
        atValueStart_ = false;
        rowHasText_ = true;
    }
}

// A quote left open runs to the end of the text.
void CsvRowReader::finish(std::vector<CsvRow>& rows) { endRow(rows); }

void CsvRowReader::addByte(char c) {
    if (encoding_ == CsvEncoding::Windows1252) {
        addCharacter(c);
        return;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (!sequence_.empty()) {
        if ((byte & 0xC0) == 0x80) {
            sequence_ += c;
            if (sequence_.size() == sequenceLength_) {
                const std::optional<std::string> character = utf8ToCp1252(sequence_);
                sequence_.clear();
                if (character) {
                    for (const char k : *character) addCharacter(k);
                } else {
                    addForeignCharacter();
                }
            }
            return;
        }
        dropSequence();
    }
    const int continuationBytes = continuationBytesOf(byte);
    if (continuationBytes == 0) {
        addCharacter(c);
    } else if (continuationBytes < 0) {
        addForeignCharacter();
    } else {
        sequence_ = c;
        sequenceLength_ = static_cast<std::size_t>(continuationBytes) + 1;
    }
}

// Only the kept values' characters are kept, only so many of them as a
// field holds.
void CsvRowReader::addCharacter(char c) {
    if (c == '\n') valueHasLineBreak_ = true;
    if (row_.values.size() < KeptValues && value_.size() < KeptCharacters) value_ += c;
    ++valueLength_;
}

void CsvRowReader::addForeignCharacter() {
    valueHasForeignCharacter_ = true;
    addCharacter(ForeignCharacter);
}

void CsvRowReader::dropSequence() {
    const std::size_t bytes = sequence_.size();
    sequence_.clear();
    for (std::size_t k = 0; k < bytes; ++k) addForeignCharacter();
}

void CsvRowReader::endValue() {
    dropSequence();
    if (row_.values.size() < KeptValues) {
        if (valueLength_ > KeptCharacters) ++row_.valuesCut;
        if (valueHasLineBreak_) ++row_.valuesWithLineBreaks;
        row_.values.push_back(std::move(value_));
    } else if (valueLength_ > 0) {
        ++row_.valuesLeftOut;
    }
    if (valueHasForeignCharacter_) ++valuesWithForeignCharacters_;
    value_.clear();
    valueLength_ = 0;
    valueHasLineBreak_ = false;
    valueHasForeignCharacter_ = false;
    atValueStart_ = true;
}

void CsvRowReader::endRow(std::vector<CsvRow>& rows) {
    if (rowHasText_) {
        endValue();
        rows.push_back(std::move(row_));
    }
    row_ = CsvRow{};
    quoted_ = false;
    quoteDue_ = false;
    atValueStart_ = true;
    rowHasText_ = false;
}

int nonEmptyValues(const CsvRow& row) {
    const auto kept = std::count_if(row.values.begin(), row.values.end(),
                                    [](const std::string& value) { return !value.empty(); });
    return static_cast<int>(kept) + row.valuesLeftOut;
}

CsvTable readCsv(std::string_view content, std::size_t mostRows) {
    CsvFormatJudge judge;
    judge.read(content);
    CsvTable table;
    table.encoding = judge.encoding();
    table.separator = judge.separator();
    CsvRowReader reader(table.encoding, table.separator);
    content.remove_prefix(judge.byteOrderMarkLength());
    // Read in pieces, so that rows beyond the kept ones are counted and let
    // go before many of them gather.
    const auto leaveOutBeyond = [&table, mostRows] {
        for (std::size_t r = mostRows; r < table.rows.size(); ++r) {
            table.valuesInRowsLeftOut += nonEmptyValues(table.rows[r]);
        }
        if (table.rows.size() > mostRows) table.rows.resize(mostRows);
    };
    while (!content.empty()) {
        const std::string_view piece = content.substr(0, std::min(content.size(), CsvPieceSize));
        reader.read(piece, table.rows);
        leaveOutBeyond();
        content.remove_prefix(piece.size());
    }
    reader.finish(table.rows);
    leaveOutBeyond();
    table.valuesWithForeignCharacters = reader.valuesWithForeignCharacters();
    return table;
}

}  // namespace orv
