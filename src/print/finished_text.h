#pragma once

#include "fields/placeholders.h"
#include "print/render_context.h"

namespace orv {

// A slot's finished text carried out at the position: first its actions
// (the counter written back, article lines printed, a sound played, a
// picture drawn), then its barcode when it carries one, otherwise the text
// by the slot's alignment.
void drawFinishedText(RenderContext& context, const FieldView& field, const FinishedText& finished, DevicePoint at);

}  // namespace orv
