#pragma once

#include <string_view>
#include <vector>

#include "fields/field_actions.h"
#include "fields/field_sources.h"

namespace orv {

// The lines of the text's first "#Artikel" expression: one per article row
// whose number an item names, with the item's quantity. The line totals add
// up in the slot's value; stocks and balances stay untouched.
[[nodiscard]] std::vector<ArticleLine> articleLinesOf(const FieldSources& sources, int slot, std::string_view text);

}  // namespace orv
