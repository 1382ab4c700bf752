#pragma once

#include <QString>
#include <string>
#include <vector>

// PDF files read back with pdftotext, for the tests of what lands on a page.

namespace orv::testing {

struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;  // points from the top left of the page
    std::string text;               // UTF-8
};

std::string commandOutput(const std::string& command);

// Every word of the file with its box, and the number of pages.
std::vector<PdfWord> wordsOf(const QString& pdf, int& pages);

}  // namespace orv::testing
