/*
 * Turns CSV text into rows in two passes. CsvFormatJudge goes over the bytes first and settles
 * encoding and separator; CsvRowReader is then built with both and runs a state machine over the
 * decoded characters, whose flags outlast a call, so a piece may end anywhere, even inside a
 * quoted value or a character. readCsv joins the two for a text held in memory and limits the rows
 * it keeps.
 */
#include "records/csv_reader.h"

#include <algorithm>
#include <array>

#include "platform/dialog_ui.h"
#include "records/record_store.h"

namespace orv {
namespace {

// The order ranks the candidates in a tie, and uses_ counts them by the same index.
constexpr std::array<char, 3> SeparatorCandidates = {',', ';', '\t'};
constexpr char Quote = '"';
constexpr char NulCharacter = '\0';
constexpr char NulStandIn = ' ';
constexpr std::size_t KeptValues = EditableFieldCount;
constexpr std::size_t KeptCharacters = ControlTextLimit;
// A whole file is read in pieces of this size: the rows of one piece are
// all that gather beyond those a table keeps.
constexpr std::size_t CsvPieceSize = 1 << 16;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void CsvFormatJudge::read(std::string_view piece) {
    // The mark is looked for in the first piece alone, so that piece has to hold all of it.
    if (!started_) {
        started_ = true;
        byteOrderMark_ = byteOrderMarkAt(piece);
        if (byteOrderMark_) {
            piece.remove_prefix(byteOrderMark_->length);
            if (byteOrderMark_->encoding != CsvEncoding::Utf8WithByteOrderMark)
                utf16_.emplace(byteOrderMark_->encoding);
        }
    }
    if (utf16_) {
        for (const char c : piece) utf16_->add(c, [this](char character, bool) { countSeparator(character); });
        return;
    }
    for (const char c : piece) {
        const Utf8Step step = utf8_.add(static_cast<unsigned char>(c));
        if (step.brokenBytes > 0 || step.kind == Utf8Step::Kind::Malformed) validUtf8_ = false;
        // Quotes, separators and line ends are ASCII, the same single bytes in UTF-8 and
        // Windows-1252, so they can be counted before the encoding is known.
        countSeparator(c);
    }
}

void CsvFormatJudge::countSeparator(char c) {
    if (firstLineEnded_) return;
    // A doubled quote flips the state twice and so leaves it as it was.
    if (c == Quote) firstLineQuoted_ = !firstLineQuoted_;
    if (firstLineQuoted_) return;
    if (isLineEnd(c)) {
        firstLineEnded_ = true;
        return;
    }
    for (std::size_t k = 0; k < SeparatorCandidates.size(); ++k) {
        if (c == SeparatorCandidates[k]) ++uses_[k];
    }
}

CsvEncoding CsvFormatJudge::encoding() const {
    if (byteOrderMark_) return byteOrderMark_->encoding;
    // A copy: the text may go on in the next piece.
    Utf8Decoder rest = utf8_;
    // Text that breaks off inside a UTF-8 character counts as Windows-1252 too.
    return validUtf8_ && rest.finish() == 0 ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
}

char CsvFormatJudge::separator() const {
    std::size_t best = 0;
    for (std::size_t k = 1; k < SeparatorCandidates.size(); ++k) {
        // Only a higher count wins: with one comma and one semicolon the comma stays.
        if (uses_[k] > uses_[best]) best = k;
    }
    return SeparatorCandidates[best];
}

std::size_t CsvFormatJudge::byteOrderMarkLength() const { return byteOrderMark_ ? byteOrderMark_->length : 0; }

void CsvRowReader::read(std::string_view piece, std::vector<CsvRow>& rows) {
    const auto take = [this, &rows](char c, bool foreign) { readCharacter(c, foreign, rows); };
    for (const char c : piece) characters_.add(c, take);
}

void CsvRowReader::readCharacter(char c, bool foreign, std::vector<CsvRow>& rows) {
    // Comes before all other states, so that CR LF counts as one line end both between rows and
    // inside quotes.
    if (lineFeedDue_) {
        lineFeedDue_ = false;
        if (c == '\n') return;
    }
    if (quoteDue_) {
        quoteDue_ = false;
        if (c == Quote) {
            addCharacter(Quote);
            return;
        }
        // What follows the closing quote up to the separator still belongs
        // to the value.
        quoted_ = false;
        // A later quote in the same value is now plain text: "ab"c"d gives abc"d.
        atValueStart_ = false;
    }
    if (quoted_) {
        if (c == Quote) {
            quoteDue_ = true;
        } else if (isLineEnd(c)) {
            addCharacter('\n');
            lineFeedDue_ = c == '\r';
        } else {
            addCharacter(c, foreign);
        }
        return;
    }
    if (c == Quote && atValueStart_) {
        quoted_ = true;
        // A line holding just "" is thus a row with one empty value, not a blank line.
        rowHasText_ = true;
    } else if (c == separator_) {
        endValue();
        rowHasText_ = true;
    } else if (isLineEnd(c)) {
        lineFeedDue_ = c == '\r';
        endRow(rows);
    } else {
        addCharacter(c, foreign);
        atValueStart_ = false;
        rowHasText_ = true;
    }
}

// A quote left open runs to the end of the text.
void CsvRowReader::finish(std::vector<CsvRow>& rows) {
    // Bytes of an unfinished character still come out as foreign characters, and must do so before
    // the last row is closed.
    characters_.finish([this, &rows](char c, bool foreign) { readCharacter(c, foreign, rows); });
    endRow(rows);
}

// Only the kept values' characters are kept, only so many of them as a
// field holds.
void CsvRowReader::addCharacter(char c, bool foreign) {
    if (c == '\n') valueHasLineBreak_ = true;
    if (foreign) valueHasForeignCharacter_ = true;
    if (c == NulCharacter) {
        valueHasNulCharacter_ = true;
        c = NulStandIn;
    }
    if (row_.values.size() < KeptValues && value_.size() < KeptCharacters) value_ += c;
    // Counts past the limit as well, so that endValue can tell a cut value from one that fits
    // exactly.
    ++valueLength_;
}

void CsvRowReader::endValue() {
    if (row_.values.size() < KeptValues) {
        if (valueLength_ > KeptCharacters) ++row_.valuesCut;
        if (valueHasLineBreak_) ++row_.valuesWithLineBreaks;
        if (valueHasNulCharacter_) ++row_.valuesWithNulCharacters;
        row_.values.push_back(std::move(value_));
    } else if (valueLength_ > 0) {
        // Empty values past the kept ones lose nothing and are not counted.
        ++row_.valuesLeftOut;
    }
    if (valueHasForeignCharacter_) ++valuesWithForeignCharacters_;
    // The move above leaves the string in an unspecified state, and a value left out was never
    // moved.
    value_.clear();
    valueLength_ = 0;
    valueHasLineBreak_ = false;
    valueHasForeignCharacter_ = false;
    valueHasNulCharacter_ = false;
    atValueStart_ = true;
}

void CsvRowReader::endRow(std::vector<CsvRow>& rows) {
    // Blank lines add no row, nor does finish after a closing line end. The last value has no
    // separator behind it and is ended here: a line of one separator gives two empty values.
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
    const auto kept =
        std::count_if(row.values.begin(), row.values.end(), [](const std::string& value) { return !value.empty(); });
    return static_cast<int>(kept) + row.valuesLeftOut;
}

CsvTable readCsv(std::string_view content, std::size_t mostRows) {
    CsvFormatJudge judge;
    judge.read(content);
    CsvTable table;
    table.encoding = judge.encoding();
    table.separator = judge.separator();
    CsvRowReader reader(table.encoding, table.separator);
    // The reader does not look for a mark and would take it as text of the first value.
    content.remove_prefix(judge.byteOrderMarkLength());
    // Read in pieces, so that rows beyond the kept ones are counted and let
    // go before many of them gather.
    const auto leaveOutBeyond = [&table, mostRows] {
        // Runs after each piece, so a row past mostRows is counted once and then dropped.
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
    // finish may have added one more row past the limit.
    leaveOutBeyond();
    table.valuesWithForeignCharacters = reader.valuesWithForeignCharacters();
    return table;
}

}  // namespace orv
