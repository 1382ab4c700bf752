#include "print/aligned_text.h"

#include "text/numbers.h"
#include "text/shown_text.h"

namespace orv {
namespace {

// What can be shown of a text; a copy only where it has to be cut.
class Shown {
public:
    explicit Shown(const std::string& text)
        : cut_(exceedsShownLimits(text) ? shownText(text) : std::string()), text_(cut_.empty() ? text : cut_) {}
    const std::string& text() const { return text_; }

private:
    std::string cut_;
    // Refers either to cut_ or to the caller's string: cut_ must stay declared first, and the
    // caller's string must outlive this object.
    const std::string& text_;
};

}  // namespace

void drawBoxedText(RenderContext& context, TextAlignment alignment, const std::string& text, DevicePoint at) {
    const int y = context.deviceY(at.y);
    // Centred on the position: the box runs to twice its distance from the edge.
    const int right = alignment == TextAlignment::Centred ? context.deviceX(2 * at.x - context.state.scrollOffsetX)
                                                          : context.deviceX(at.x);
    // With right at 520 a centred text has its middle at 260, a right-aligned one its end at 520.
    drawTextBox(context, 0, right, y, text, alignment);
}

void drawTextBox(RenderContext& context, int left, int right, int top, const std::string& text,
                 TextAlignment alignment) {
    context.canvas().drawTextInRect(left, top, right, top + TextBoxHeight, Shown(text).text(), alignment);
}

void drawAlignedText(RenderContext& context, const FieldView& field, const std::string& text, DevicePoint at) {
    if (text.empty()) return;
    const TextAlignment alignment = field.alignment();
    if (alignment == TextAlignment::Left) {
        context.canvas().drawText(context.deviceX(at.x), context.deviceY(at.y), Shown(text).text());
    } else {
        drawBoxedText(context, alignment, text, at);
    }
}

}  // namespace orv
