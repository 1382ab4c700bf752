/*
 * Runs pdftotext with word boxes and picks page starts and words out of its output with one
 * expression. Both come in document order, so a running page count tells which page a word is on.
 */
#include "qt/pdf_words.h"

#include <cstdio>
#include <regex>

namespace orv::testing {

std::string commandOutput(const std::string& command) {
    std::string output;
    // If the command cannot be started, the output is empty, and wordsOf then finds no pages.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

std::vector<PdfWord> wordsOf(const QString& pdf, int& pages) {
    const std::string xhtml = commandOutput("pdftotext -bbox '" + pdf.toStdString() + "' -");
    static const std::regex element(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    pages = 0;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), element); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The first group belongs to the word alternative, so without it the match is a page
        // start.
        if (!m[1].matched) {
            ++pages;
            continue;
        }
        words.push_back({pages, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

}  // namespace orv::testing
