/*
 * Feeds CSV texts built in memory to readCsv and checks the kept values, the separator and
 * encoding it found, and its counts of what was dropped, cut or replaced. Expected values are
 * Windows-1252 text, hence _cp1252 on literals, while utf8 and utf16 build the input. The last
 * test passes a text in small pieces through CsvFormatJudge and then CsvRowReader, whose
 * constructor needs the judge's findings, and expects the same rows.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "records/csv_reader.h"
#include "text/cp1252_literal.h"

namespace orv {
namespace {

// A row limit that no text can reach, for tests in which every row has to be kept.
constexpr std::size_t AllRows = std::numeric_limits<std::size_t>::max();

using Rows = std::vector<std::vector<std::string>>;

// A u8 literal consists of char8_t, which does not convert to std::string, so its bytes are taken
// over unchanged.
std::string utf8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

// The text in UTF-16 with its byte-order mark, little or big end first.
std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // "€" is 0x20AC, so it goes out as AC 20 with the low byte first and as 20 AC otherwise.
    // Surrogates are not paired up, so a test can also build text with a lone one.
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

Rows valuesOf(const std::vector<CsvRow>& rows) {
    Rows values;
    for (const CsvRow& row : rows) values.push_back(row.values);
    return values;
}

// The defaults fit plain comma-separated UTF-8. "foreign" counts values, not characters: "Łódź",
// "日本" and "ω" hold five characters that Windows-1252 lacks but count as 3.
struct ReadCase {
    const char* what;
    std::string content;
    Rows rows;
    char separator = ',';
    CsvEncoding encoding = CsvEncoding::Utf8;
    int foreign = 0;
};

TEST(CsvReader, ValuesSeparatorsLineEndsAndEncodings) {
    const ReadCase cases[] = {
        {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"LF, last line without end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR alone", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"the most used one wins", "Name;Ort, Land;PLZ\r\nx;y;z", {{"Name", "Ort, Land", "PLZ"}, {"x", "y", "z"}}, ';'},
        {"tab", "a\tb\tc\n1\t2\t3", {{"a", "b", "c"}, {"1", "2", "3"}}, '\t'},
        {"a tie goes to the comma", "a,b;c", {{"a", "b;c"}}},
        {"separators in quotes do not count", "\"a;b;c\",d\r\n", {{"a;b;c", "d"}}},
        {"no separator at all: one column", "Anna\r\nBert\r\n", {{"Anna"}, {"Bert"}}},
        {"doubled quotes", "\"Er sagte \"\"ja\"\"\",x", {{"Er sagte \"ja\"", "x"}}},
        {"separators inside quotes", "\"Weg 1, Hof\";b\r\n\"x;y\";z", {{"Weg 1, Hof", "b"}, {"x;y", "z"}}, ';'},
        {"line breaks in quotes become LF",
         "\"Zeile 1\r\nZeile 2\",b\r\n\"x\ry\",\"u\nv\"\r\n",
         {{"Zeile 1\nZeile 2", "b"}, {"x\ny", "u\nv"}}},
        {"empty values kept, blank lines skipped", "a,,c\r\n\r\n,\r\n\n", {{"a", "", "c"}, {"", ""}}},
        {"a quoted empty value is a row", "\"\"\r\nb\r\n", {{""}, {"b"}}},
        {"blanks belong to the value", " a , b ", {{" a ", " b "}}},
        {"a quote inside an unquoted value is a character", "5\" Diskette,x", {{"5\" Diskette", "x"}}},
        {"text after the closing quote stays", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"an open quote runs to the end", "a,\"bc\r\nd", {{"a", "bc\nd"}}},
        {"nothing", "", {}},
        {"UTF-8",
         utf8(u8"Müller,Straße\r\n€,„Zitat“"),
         {{u8"Müller"_cp1252, u8"Straße"_cp1252}, {"\x80", "\x84Zitat\x93"}}},
        {"UTF-8 behind a byte-order mark",
         "\xEF\xBB\xBFName;Ort\r\n" + utf8(u8"Jörg;Köln"),
         {{"Name", "Ort"}, {u8"Jörg"_cp1252, u8"Köln"_cp1252}},
         ';',
         CsvEncoding::Utf8WithByteOrderMark},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}, ',', CsvEncoding::Utf8WithByteOrderMark},
        {"Windows-1252 when the bytes are no UTF-8",
         "M\xFCller;\x80 5\r\nStra\xDF"
         "e;x\r\n",
         {{"M\xFCller", "\x80 5"},
          {"Stra\xDF"
           "e",
           "x"}},
         ';',
         CsvEncoding::Windows1252},
        {"characters Windows-1252 lacks become ?",
         utf8(u8"Łódź,ok,日本\r\nω,x"),
         {{u8"?ód?"_cp1252, "ok", "??"}, {"?", "x"}},
         ',',
         CsvEncoding::Utf8,
         3},
        {"broken bytes behind a byte-order mark become ?",
         "\xEF\xBB\xBF"
         "a\xFF,b",
         {{"a?", "b"}},
         ',',
         CsvEncoding::Utf8WithByteOrderMark,
         1},
        {"overlong forms are no UTF-8", "\xE0\x80\xAF,b", {{"\xE0\x80\xAF", "b"}}, ',', CsvEncoding::Windows1252},
        {"UTF-16, low byte first",
         utf16(u"Name;Ort\r\nMüller;Köln €", true),
         {{"Name", "Ort"}, {u8"Müller"_cp1252, u8"Köln €"_cp1252}},
         ';',
         CsvEncoding::Utf16LittleEndian},
        {"UTF-16, high byte first",
         utf16(u"\"a,b\"\tStraße\n", false),
         {{"a,b", u8"Straße"_cp1252}},
         '\t',
         CsvEncoding::Utf16BigEndian},
        {"UTF-16 Windows-1252 lacks becomes ?",
         utf16(u"Łódź,😀\r\n", true),
         {{u8"?ód?"_cp1252, "?"}},
         ',',
         CsvEncoding::Utf16LittleEndian,
         2},
        {"UTF-16 surrogates alone, a byte left over",
         utf16(u"a\xDC00"
               u"b,\xD800",
               true) +
             "x",
         {{"a?b", "??"}},
         ',',
         CsvEncoding::Utf16LittleEndian,
         2},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = readCsv(c.content, AllRows);
        EXPECT_EQ(valuesOf(table.rows), c.rows);
        EXPECT_EQ(table.separator, c.separator);
        EXPECT_EQ(table.encoding, c.encoding);
        EXPECT_EQ(table.valuesWithForeignCharacters, c.foreign);
    }
}

// A row keeps its first 19 values, each cut to 254 characters, however much
// it holds; what is left out or cut is counted.
TEST(CsvReader, ARowKeepsWhatFieldsHoldAndCountsTheRest) {
    const std::string longValue(10'000'000, 'x');
    const std::string kept(254, 'x');
    const std::vector<std::string> nineteenEmpty(19);
    // The counters of CsvRow follow its values by position: values left out, cut, with line
    // breaks, with NUL characters. Those not given are expected to be zero.
    struct Case {
        const char* what;
        std::string content;
        CsvRow row;
        int foreign = 0;
    };
    // Only values with content count as left out: two million commas leave 1,999,982 empty values
    // behind the 19th, yet 0 is expected. In the NUL case the 22nd value, a single NUL, counts as
    // left out but not among the 3 values with NUL characters. A CR LF in quotes takes one of the
    // 254 places, so "b", LF and 252 times x fill a value.
    const Case cases[] = {
        {"two million separators", std::string(2'000'000, ',') + "\r\n", {nineteenEmpty}},
        {"values after the 19th",
         "a" +
             [] {
                 std::string values;
                 // Even positions hold "v" and odd ones are empty. Of the 500,000 filled values
                 // the 9 at positions 2 to 18 are kept, so 499,991 are left out.
                 for (int c = 2; c <= 1'000'000; ++c) values += c % 2 == 0 ? ",v" : ",";
                 return values;
             }(),
         {{"a", "v", "", "v", "", "v", "", "v", "", "v", "", "v", "", "v", "", "v", "", "v", ""}, 500'000 - 9}},
        {"a long value", "a," + longValue + ",b\r\n", {{"a", kept, "b"}, 0, 1}},
        {"254 characters are not cut", kept + "," + kept + "y", {{kept, kept}, 0, 1}},
        {"an open quote takes the rest of the text",
         "a,\"b\r\n" + longValue + "\r\nc,d\r\n",
         {{"a", "b\n" + std::string(252, 'x')}, 0, 1, 1}},
        {"a line break in the part cut away", "\"" + kept + "\r\n\"", {{kept}, 0, 1, 1}},
        {"NUL characters become blanks",
         std::string("a\0b,\0,c\0", 8) + std::string(19, ',') + std::string(1, '\0'),
         {{"a b", " ", "c ", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}, 1, 0, 0, 3}},
        {"Windows-1252 cut by bytes", "\xFC" + std::string(300, 'y'), {{"\xFC" + std::string(253, 'y')}, 0, 1}},
        {"UTF-8 cut by characters",
         utf8(u8"ä") +
             [] {
                 std::string umlauts;
                 // Each "ö" takes two bytes in UTF-8 but one in Windows-1252. Cutting by input
                 // bytes would keep 127 characters instead of 254.
                 for (int k = 0; k < 300; ++k) umlauts += utf8(u8"ö");
                 return umlauts;
             }(),
         {{u8"ä"_cp1252 + std::string(253, '\xF6')}, 0, 1}},
        {"foreign characters are counted in what is cut or left out",
         kept + utf8(u8"ł") + std::string(19, ',') + utf8(u8"日本"),
         {{kept, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}, 1, 1},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = readCsv(c.content, AllRows);
        // front() is undefined on an empty vector, so a case without rows has to end the test
        // here.
        ASSERT_FALSE(table.rows.empty());
        const CsvRow& row = table.rows.front();
        EXPECT_EQ(row.values, c.row.values);
        EXPECT_EQ(row.valuesLeftOut, c.row.valuesLeftOut);
        EXPECT_EQ(row.valuesCut, c.row.valuesCut);
        EXPECT_EQ(row.valuesWithLineBreaks, c.row.valuesWithLineBreaks);
        EXPECT_EQ(row.valuesWithNulCharacters, c.row.valuesWithNulCharacters);
        EXPECT_EQ(table.valuesWithForeignCharacters, c.foreign);
    }
}

// Rows beyond the most a table keeps are counted, not kept, whichever piece
// of the reading they fall in.
TEST(CsvReader, RowsBeyondTheMostKeptAreCountedOnly) {
    std::string content;
    for (int r = 1; r <= 200'000; ++r) content += "a" + std::to_string(r) + ",b\n";
    // Each row has two values, so the 198,999 rows behind the 1001 kept ones leave out 397,998
    // values.
    const CsvTable table = readCsv(content, 1001);
    ASSERT_EQ(table.rows.size(), 1001u);
    EXPECT_EQ(table.rows.back().values.front(), "a1001");
    EXPECT_EQ(table.valuesInRowsLeftOut, 2 * (200'000 - 1001));
    EXPECT_EQ(readCsv("x\n\ny\n", 1).valuesInRowsLeftOut, 1);
}

// A file too long to hold comes in pieces; any cut, even inside a quote, a
// CR LF or a UTF-8 character, reads as the whole text does.
TEST(CsvReader, PiecesReadAsTheWholeText) {
    // The second row ends at a lone CR, and the CR LF behind it is a blank line, so no cut there
    // may add or lose a row. The third row reads x"y and zw, the fourth is two empty values, and
    // the fifth is still inside its quote when the text stops.
    const std::string content =
        "\"Weg 1,\r\nHof\";\"Er sagte \"\"ja\"\"\"\r\n" + utf8(u8"Jörg;Köln\r\r\nx\"y;\"z\"w\n;\r\n\"offen");
    const CsvTable whole = readCsv(content, AllRows);
    ASSERT_EQ(whole.rows.size(), 5u);
    for (std::size_t pieceLength = 1; pieceLength <= 4; ++pieceLength) {
        // The judge has to see the whole text before the reader can be constructed, so the pieces
        // are passed through twice.
        CsvFormatJudge judge;
        for (std::size_t at = 0; at < content.size(); at += pieceLength) judge.read(content.substr(at, pieceLength));
        EXPECT_EQ(judge.separator(), whole.separator);
        EXPECT_EQ(judge.encoding(), whole.encoding);
        CsvRowReader reader(judge.encoding(), judge.separator());
        std::vector<CsvRow> rows;
        for (std::size_t at = 0; at < content.size(); at += pieceLength)
            reader.read(content.substr(at, pieceLength), rows);
        // The last row has no line end and its quote is still open, so the reader needs finish to
        // learn that nothing more belongs to it.
        reader.finish(rows);
        EXPECT_EQ(rows, whole.rows) << "pieces of " << pieceLength;
    }
    // UTF-16 cut inside its code units and surrogate pairs.
    const std::string wide = utf16(u"\"Weg 1;\r\nHof\";Köln\r\n😀x;\xD800\r\n", true);
    const CsvTable wholeWide = readCsv(wide, AllRows);
    ASSERT_EQ(wholeWide.rows.size(), 2u);
    for (std::size_t pieceLength = 1; pieceLength <= 3; ++pieceLength) {
        CsvRowReader reader(wholeWide.encoding, wholeWide.separator);
        std::vector<CsvRow> rows;
        // Starts behind the two bytes of the byte-order mark. Pieces of 1 and 3 bytes split code
        // units; pieces of 2 keep them whole but separate the two halves of the 😀 pair.
        for (std::size_t at = 2; at < wide.size(); at += pieceLength) reader.read(wide.substr(at, pieceLength), rows);
        reader.finish(rows);
        EXPECT_EQ(rows, wholeWide.rows) << "pieces of " << pieceLength;
        EXPECT_EQ(reader.valuesWithForeignCharacters(), 2);
    }
    CsvFormatJudge cutCharacter;
    cutCharacter.read("a,\xC3");
    cutCharacter.read("\xBC");
    EXPECT_EQ(cutCharacter.encoding(), CsvEncoding::Utf8);
    // The encoding can be asked for between pieces. The earlier C3 was completed to "ü" by the BC
    // that followed; this one has nothing behind it yet, so the text does not count as UTF-8.
    cutCharacter.read("\xC3");
    EXPECT_EQ(cutCharacter.encoding(), CsvEncoding::Windows1252);
}

}  // namespace
}  // namespace orv
