#include <gtest/gtest.h>

#include "text/terminal_text.h"

namespace orv {
namespace {

TEST(TerminalTextTest, ControlCharactersAreShownNotObeyed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bild.bmp", "bild.bmp"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},  // a title change
        {"a\x1b[2Jb", "a\\x1b[2Jb"},                 // clear the screen
        {"eins\nzwei", "eins\nzwei"},                // line breaks of the program's own texts stay
        {"a\rb\tc\x7f", "a\\x0db\\x09c\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // the one-byte CSI of C1, as UTF-8
        {"\x9b"
         "31m",
         "\\x9b31m"},                                                  // a raw CSI byte, no UTF-8 at all
        {"M\xc3\xbcller \xe2\x82\xac", "M\xc3\xbcller \xe2\x82\xac"},  // Müller €
        {"\xc3", "\\xc3"},                                             // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                                    // an overlong form
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(forTerminal(text), shown);
}

}  // namespace
}  // namespace orv
