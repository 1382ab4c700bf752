/*
 * Pins how text is cut into lines and joined again: a line ends at LF, one CR right before that LF
 * goes with it, and written lines end in CR LF. readAll drives a LineReader until it reports no
 * further line, so the split cases and the round trip share its end and count checks. The other
 * reading tests step the reader by hand to see what a single call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/lines.h"

namespace orv {
namespace {

std::vector<std::string> readAll(std::string_view content) {
    LineReader reader(content);
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) lines.push_back(line);
    EXPECT_TRUE(reader.atEnd());
    // The last, failing call must not be counted: "a\nb" takes three calls of readLine but gives 2
    // here.
    EXPECT_EQ(reader.linesRead(), lines.size());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(ReadLine, SplitsAtLineFeed) {
    struct Case {
        const char* content;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\nb\nc", {"a", "b", "c"}},  // the last line needs no line feed
        {"x\ry\r\n", {"x\ry"}},          // an inner carriage return stays
        {"abc\r", {"abc\r"}},            // only a CR right before LF is dropped
        {"a\r\r\n", {"a\r"}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAll(c.content), c.lines) << '"' << c.content << '"';
}

TEST(ReadLine, ReadsLongLineWithInnerCarriageReturnsInOneCall) {
    const std::string listing = std::string(150, 'A') + "\r" + std::string(149, 'B');
    ASSERT_EQ(listing.size(), 300u);
    const std::string content = listing + "\r\nnext\r\n";
    LineReader reader(content);
    std::string line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, listing);
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(reader.linesRead(), 2u);
}

TEST(ReadLine, FalseAtEndLeavesLineAlone) {
    LineReader reader("only");
    std::string line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(line, "only");
}

TEST(WriteLine, AppendsTextAndCrLf) {
    std::string out = "Version 1.11\r\n";
    writeLine(out, "");
    writeLine(out, "M\xFCller");
    writeNumberLine(out, 2.5);
    writeNumberLine(out, 1e12);
    EXPECT_EQ(out, "Version 1.11\r\n\r\nM\xFCller\r\n2.5\r\n1.0E+012\r\n");
}

TEST(WriteLine, WrittenLinesReadBackUnchanged) {
    // No text here holds an LF, which would split it in two. The final empty one is written as a
    // bare CR LF and must come back as a fifth line.
    const Lines lines = {"first", "", "with\rinner CR", "  blanks  ", ""};
    std::string out;
    for (const std::string& line : lines) writeLine(out, line);
    EXPECT_EQ(readAll(out), lines);
}

}  // namespace
}  // namespace orv
