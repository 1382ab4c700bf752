#pragma once

#include <string>
#include <string_view>
#include <vector>

// Program files written by hand, line by line, for the loaders to read.

namespace orv::testing {

// Every line ended by CR LF.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) (out += line) += "\r\n";
    return out;
}

// A form file in the layout of the given counts: reserved lines "r2" to
// "r5", settings "s1" to "s20", in slot s the texts "t<s>.<k>" and the
// numbers 100 * s + k.
inline std::vector<std::string> formFileLines(std::string_view version, int texts, int numbers) {
    std::vector<std::string> lines{std::string(version)};
    for (int line = 2; line <= 5; ++line) lines.push_back("r" + std::to_string(line));
    for (int s = 1; s <= 20; ++s) lines.push_back("s" + std::to_string(s));
    for (int slot = 1; slot <= 69; ++slot) {
        for (int k = 1; k <= texts; ++k) lines.push_back("t" + std::to_string(slot) + "." + std::to_string(k));
        for (int k = 1; k <= numbers; ++k) lines.push_back(std::to_string(100 * slot + k));
    }
    return lines;
}

// The five header lines of a data file, "frei" in the reserved ones.
inline std::vector<std::string> dataHeader(std::string_view version) {
    return {std::string(version), "Zeile 2", "frei", "frei", "frei"};
}

// count records of fieldCount lines "v<record>.<field>" after a header.
inline std::vector<std::string> dataFileLines(std::string_view version, int count, int fieldCount) {
    std::vector<std::string> lines = dataHeader(version);
    for (int r = 1; r <= count; ++r) {
        for (int f = 1; f <= fieldCount; ++f) lines.push_back("v" + std::to_string(r) + "." + std::to_string(f));
    }
    return lines;
}

// An article file: the journal switch "an", the key fields "1,3", reserved
// lines "frei", layout "l1" to "l10", article cells "a<row>.<field>",
// account cells "k<row>.<field>".
inline std::vector<std::string> articleFileLines(std::string_view version) {
    std::vector<std::string> lines{std::string(version), "an", "1,3", "frei", "frei"};
    for (int k = 1; k <= 10; ++k) lines.push_back("l" + std::to_string(k));
    for (int row = 1; row <= 300; ++row) {
        for (int f = 1; f <= 15; ++f) lines.push_back("a" + std::to_string(row) + "." + std::to_string(f));
    }
    for (int row = 1; row <= 50; ++row) {
        for (int f = 1; f <= 15; ++f) lines.push_back("k" + std::to_string(row) + "." + std::to_string(f));
    }
    return lines;
}

}  // namespace orv::testing
