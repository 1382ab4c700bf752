/*
 * Builds the one message that sums up the texts noted in a run.
 */
#include "print/text_overflows.h"

#include "text/translate.h"

namespace orv {
namespace {

// The message names so many texts, then gives their count.
constexpr std::size_t NamedTexts = 5;

}  // namespace

std::string TextOverflows::message() const {
    if (noted_.empty()) return {};
    std::string message = tr(u8"Text ragt über das Etikett hinaus: ");
    std::size_t named = 0;
    // The set is ordered by record, then slot, and holds a pair once however often it was noted.
    for (const auto& [record, slot] : noted_) {
        if (named == NamedTexts) break;
        if (named > 0) message += "; ";
        message += tr(u8"Datensatz ") + std::to_string(record) + tr(u8", Feld ") + std::to_string(slot);
        ++named;
    }
    // Seven noted texts give five names and then the count of 7; five or fewer give no count.
    if (noted_.size() > named) message += tr(u8"; … (") + std::to_string(noted_.size()) + tr(u8" Texte)");
    return message;
}

}  // namespace orv
