#pragma once

#include <vector>

#include "fields/field_actions.h"
#include "print/render_context.h"

namespace orv {

// Prints the lines of an "#Artikel" expression one below the other from the
// field's position, in the columns of the article print layout, with the
// font selected for the slot.
void printArticleLines(RenderContext& context, const std::vector<ArticleLine>& lines, DevicePoint at);

}  // namespace orv
