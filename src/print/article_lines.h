#pragma once

#include <string_view>

#include "print/render_context.h"

namespace orv {

// Prints one line per article of the text's first "#Artikel" expression
// below the field's position, in the columns of the article print layout,
// with the font selected for the slot. The line totals add up in the
// slot's fieldValue; stocks and balances stay untouched.
void printArticleExpression(RenderContext& context, int slot, std::string_view text, DevicePoint at);

}  // namespace orv
