#include "print/text_overflows.h"

#include "text/cp1252_literal.h"

namespace orv {
namespace {

// The message names so many texts, then gives their count.
constexpr std::size_t NamedTexts = 5;

}  // namespace

std::string TextOverflows::message() const {
    if (noted_.empty()) return {};
    std::string message = u8"Text ragt über das Etikett hinaus: "_cp1252;
    std::size_t named = 0;
    for (const auto& [record, slot] : noted_) {
        if (named == NamedTexts) break;
        if (named > 0) message += "; ";
        message += "Datensatz " + std::to_string(record) + ", Feld " + std::to_string(slot);
        ++named;
    }
    if (noted_.size() > named) message += u8"; … ("_cp1252 + std::to_string(noted_.size()) + " Texte)";
    return message;
}

}  // namespace orv
