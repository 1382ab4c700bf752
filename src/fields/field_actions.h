#pragma once

#include <optional>
#include <string>
#include <vector>

// What a field's text asks for besides being shown. Building the text only
// says so; the drawing carries it out, in the order of the members.

namespace orv {

// A closed "#Add" expression: the slot's own source gets the counter, so
// that the next label shows the next value.
struct CounterWrite {
    double sum = 0;
    double increment = 0;
};

// One line of an "#Artikel" expression, its columns as printed.
struct ArticleLine {
    std::string quantity;
    std::string unitPrice;
    std::string number;
    std::string name;
    std::string total;
};

struct FieldActions {
    std::optional<CounterWrite> counter;
    std::vector<ArticleLine> articleLines;  // below the field's position
    std::optional<std::string> sound;       // a wave file to play
    std::optional<std::string> picture;     // a bitmap at the field's position
};

}  // namespace orv
