#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets write them: a value in double
// quotes may hold separators, line breaks and doubled quotes standing for
// one; lines end in CR LF, LF or CR. Comma, semicolon or tab separates,
// whichever the first line uses most outside quotes (ties in that order,
// comma when it uses none). The bytes are UTF-8, with or without a
// byte-order mark, or Windows-1252 when they are not valid UTF-8.

namespace orv {

enum class CsvEncoding { Utf8, Utf8WithByteOrderMark, Windows1252 };

struct CsvTable {
    // The values line by line, as Windows-1252 texts. A line break inside a
    // quoted value is one LF, whatever the file's line ends. Lines without
    // a single character are no rows: they hold no value.
    std::vector<std::vector<std::string>> rows;
    char separator = ',';
    CsvEncoding encoding = CsvEncoding::Utf8;
    // Values of a UTF-8 file holding characters Windows-1252 does not have
    // (or, after a byte-order mark, bytes that are no UTF-8); every such
    // character is a "?" in the value now, the rest of it stays.
    int valuesWithForeignCharacters = 0;
};

CsvTable readCsv(std::string_view content);

}  // namespace orv
