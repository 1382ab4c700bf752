#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv_characters.h"

// Comma-separated values as spreadsheets write them: a value in double
// quotes may hold separators, line breaks and doubled quotes standing for
// one; lines end in CR LF, LF or CR. Comma, semicolon or tab separates,
// whichever the first line uses most outside quotes (ties in that order,
// comma when it uses none). The bytes are UTF-8, with or without a
// byte-order mark, or Windows-1252 when they are not valid UTF-8, or UTF-16
// after its byte-order mark.
// A row keeps only what fields can hold, the first 19 values of at most 254
// characters each, and counts the rest: memory stays the same whatever a
// row holds.

namespace orv {

// One line of the text. A line break inside a quoted value is one LF,
// whatever the file's line ends.
struct CsvRow {
    // The first 19 values as Windows-1252 texts, each cut to 254 characters.
    std::vector<std::string> values;
    // Values after the 19th that hold something.
    int valuesLeftOut = 0;
    // Values of the first 19 longer than 254 characters.
    int valuesCut = 0;
    // Values of the first 19 with a line break, in the part cut away too.
    int valuesWithLineBreaks = 0;
    // Values of the first 19 with a NUL character, each of which is a blank
    // now: no field holds one.
    int valuesWithNulCharacters = 0;

    friend bool operator==(const CsvRow&, const CsvRow&) = default;
};

struct CsvTable {
    // Lines without a single character are no rows: they hold no value.
    std::vector<CsvRow> rows;
    char separator = ',';
    CsvEncoding encoding = CsvEncoding::Utf8;
    // Values of a UTF-8 or UTF-16 file holding characters Windows-1252 does
    // not have (or bytes that are no character of the encoding); every such
    // character is a "?" in the value now, the rest of it stays.
    int valuesWithForeignCharacters = 0;
    // The values that hold something in the rows after the most a table
    // keeps; those rows are not kept.
    int valuesInRowsLeftOut = 0;
};

// The values of a row that hold something, those after the 19th among them.
[[nodiscard]] int nonEmptyValues(const CsvRow& row);

// At most mostRows rows are kept: a file of millions of short lines would
// otherwise take gigabytes for rows no store can hold.
CsvTable readCsv(std::string_view content, std::size_t mostRows);

// The encoding and separator of a CSV text that comes in pieces, for files
// too long to hold at once. The whole text is judged; the first piece is
// where a byte-order mark is looked for.
class CsvFormatJudge {
public:
    void read(std::string_view piece);
    CsvEncoding encoding() const;
    char separator() const;
    // Bytes of the byte-order mark at the start of the text, 0 without one.
    std::size_t byteOrderMarkLength() const;

private:
    // The separator: the candidate used most outside quotes in the first line.
    void countSeparator(char c);

    bool started_ = false;
    std::optional<CsvByteOrderMark> byteOrderMark_;
    // The characters of a UTF-16 text, whose bytes are no characters.
    std::optional<CsvCharacters> utf16_;
    bool validUtf8_ = true;
    Utf8Decoder utf8_;
    bool firstLineEnded_ = false;
    bool firstLineQuoted_ = false;
    int uses_[3] = {0, 0, 0};
};

// The rows of a CSV text that comes in pieces (behind its byte-order mark),
// read in the encoding and with the separator judged for the whole text.
class CsvRowReader {
public:
    CsvRowReader(CsvEncoding encoding, char separator) : characters_(encoding), separator_(separator) {}

    // Appends the rows that the piece completes.
    void read(std::string_view piece, std::vector<CsvRow>& rows);
    // Appends the last row when the text ends without a line end.
    void finish(std::vector<CsvRow>& rows);
    int valuesWithForeignCharacters() const { return valuesWithForeignCharacters_; }

private:
    void readCharacter(char c, bool foreign, std::vector<CsvRow>& rows);
    // A character of a value's text.
    void addCharacter(char c, bool foreign = false);
    void endValue();
    void endRow(std::vector<CsvRow>& rows);

    CsvCharacters characters_;
    char separator_;
    int valuesWithForeignCharacters_ = 0;
    CsvRow row_;
    // The value being read, as far as it is kept; its length counts every
    // character.
    std::string value_;
    std::size_t valueLength_ = 0;
    bool valueHasLineBreak_ = false;
    bool valueHasForeignCharacter_ = false;
    bool valueHasNulCharacter_ = false;
    bool quoted_ = false;
    // A quote inside a quoted value: the next byte tells a doubled quote
    // from the closing one.
    bool quoteDue_ = false;
    // A CR ended a line: an LF right after it belongs to the same line end.
    bool lineFeedDue_ = false;
    bool atValueStart_ = true;
    bool rowHasText_ = false;
};

}  // namespace orv
