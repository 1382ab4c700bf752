#pragma once

#include <set>
#include <string>
#include <utility>

// Texts that run past their label's right or bottom edge, or past the page,
// noted while a print runs and told once at its end.

namespace orv {

class TextOverflows {
public:
    void startRun() { noted_.clear(); }
    // A text of the slot on the label of the record ran over.
    void note(long long record, int slot) { noted_.insert({record, slot}); }
    // "Text ragt über das Etikett hinaus: Datensatz 171, Feld 1; …"; empty
    // when every text fitted.
    [[nodiscard]] std::string message() const;

private:
    std::set<std::pair<long long, int>> noted_;
};

}  // namespace orv
