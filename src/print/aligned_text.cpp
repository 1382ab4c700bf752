#include "print/aligned_text.h"

#include "text/numbers.h"

namespace orv {

TextAlignment alignmentOf(const FormModel& form, int slot) {
    const std::string& alignment = form.text(slot, FieldText::Alignment);
    if (alignment == "zentriert") return TextAlignment::Centred;
    if (alignment == "rechts") return TextAlignment::Right;
    return TextAlignment::Left;
}

void drawBoxedText(RenderContext& context, TextAlignment alignment, const std::string& text, DevicePoint at) {
    const int y = context.deviceY(at.y);
    const int right = alignment == TextAlignment::Centred
                          ? truncateToInt(2 * (at.x - context.state.scrollOffsetX))
                          : context.deviceX(at.x);
    context.canvas().drawTextInRect(0, y, right, y + TextBoxHeight, text, alignment);
}

void drawAlignedText(RenderContext& context, int slot, const std::string& text, DevicePoint at) {
    if (text.empty()) return;
    const TextAlignment alignment = alignmentOf(context.form, slot);
    if (alignment == TextAlignment::Left) {
        context.canvas().drawText(context.deviceX(at.x), context.deviceY(at.y), text);
    } else {
        drawBoxedText(context, alignment, text, at);
    }
}

}  // namespace orv
