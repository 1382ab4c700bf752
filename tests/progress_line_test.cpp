#include <gtest/gtest.h>

#include <sstream>

#include "shell/progress_line.h"

namespace orv {
namespace {

// A message written while the progress stands starts on a new line; the
// line is ended when the progress goes, and the stream writes as before.
TEST(ProgressLineTest, AMessageNeverRunsOntoTheProgress) {
    std::ostringstream out;
    {
        ProgressLine line(out);
        line.show("orvanti: 1 / 3 Zeilen");
        line.show("orvanti: 2 / 3 Zeilen");
        out << "orvanti: Meldung\n";
        out << 'x';
        line.show("orvanti: 3 / 3 Zeilen");
    }
    out << "danach";
    EXPECT_EQ(out.str(),
              "\rorvanti: 1 / 3 Zeilen\rorvanti: 2 / 3 Zeilen\norvanti: Meldung\nx"
              "\rorvanti: 3 / 3 Zeilen\ndanach");
}

}  // namespace
}  // namespace orv
