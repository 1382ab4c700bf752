/*
 * Checks that text for display is cut in the length of each line and in the number of lines, with
 * CR LF, CR and LF all kept.
 */
#include <gtest/gtest.h>

#include "text/shown_text.h"

namespace orv {
namespace {

TEST(ShownTextTest, LinesAreCutToWhatCanBeShown) {
    const std::string longLine(ShownLineLimit + 10, 'x');
    const std::string cut(ShownLineLimit, 'x');
    EXPECT_FALSE(exceedsShownLimits(std::string(ShownLineLimit, 'x')));
    EXPECT_TRUE(exceedsShownLimits(longLine));
    EXPECT_EQ(shownText(longLine), cut);
    EXPECT_EQ(shownText(longLine + "\r\nkurz\r" + longLine + "\n"), cut + "\r\nkurz\r" + cut + "\n");
    // Five lines over the limit are dropped whole, and the last line kept still ends in its CR.
    std::string manyLines;
    for (std::size_t k = 0; k < ShownLineCountLimit + 5; ++k) manyLines += "A\r";
    std::string fitting;
    for (std::size_t k = 0; k < ShownLineCountLimit; ++k) fitting += "A\r";
    EXPECT_EQ(shownText(manyLines), fitting);
}

}  // namespace
}  // namespace orv
