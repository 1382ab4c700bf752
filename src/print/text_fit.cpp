#include "print/text_fit.h"

#include "text/numbers.h"
#include "text/shown_text.h"

namespace orv {
namespace {

constexpr Colour OverflowFrame = rgb(255, 0, 0);

struct TextBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Where the text stands as drawAlignedText draws it: from the position, or
// centred on it, or ending at it.
TextBox boxAt(DevicePoint at, TextAlignment alignment, TextExtent extent) {
    const double width = extent.width;
    const double left = alignment == TextAlignment::Left    ? at.x
                        : alignment == TextAlignment::Right ? at.x - width
                                                            : at.x - width / 2;
    return TextBox{left, at.y, left + width, at.y + extent.height};
}

// Past an edge: begun before it, ended beyond it. A text placed wholly off
// the page, which is never seen, runs past nothing.
bool past(double begin, double end, double edge) { return edge > 0 && begin < edge && end > edge; }

bool runsOver(const RenderContext& context, const FieldView& field, const FieldCopy& copy, const TextBox& box) {
    const DeviceScale& scale = context.state.scale;
    if (box.right > 0 && box.left < 0) return true;
    if (past(box.left, box.right, scale.pageWidthPixels) || past(box.top, box.bottom, scale.pageHeightPixels)) {
        return true;
    }
    // A field placed from the paper corner belongs to no label, and the
    // copies of a repeated field stand where its grid puts them.
    const double labelWidth = parseNumber(context.form.setting(FormSetting::LabelWidth));
    const double labelHeight = parseNumber(context.form.setting(FormSetting::LabelHeight));
    if (field.placedFromCorner() || copy.across > 1 || copy.down > 1 || labelWidth <= 0 || labelHeight <= 0) {
        return false;
    }
    // The grid's labels stand from the top of every sheet.
    const PrintState& state = context.state;
    const double right = scale.originX + ((copy.column - 1) * state.pitchX + labelWidth) * scale.pixelsPerTenthX;
    const double bottom = scale.originY + ((copy.row - 1) * state.pitchY + labelHeight) * scale.pixelsPerTenthY;
    return past(box.left, box.right, right) || past(box.top, box.bottom, bottom);
}

void frame(RenderContext& context, const TextBox& box) {
    Canvas& canvas = context.canvas();
    canvas.setPen(PenStyle::Solid, 1, OverflowFrame);
    canvas.drawRectangle(context.deviceX(box.left), context.deviceY(box.top), context.deviceX(box.right) + 1,
                         context.deviceY(box.bottom) + 1);
}

}  // namespace

void checkTextFits(RenderContext& context, const FieldView& field, const FieldCopy& copy, const std::string& text,
                   DevicePoint at) {
    // A turned text leaves its box; only upright ones are measured.
    if (text.empty() || context.form.font(field.slot(), FieldFont::Angle) != 0) return;
    const TextExtent extent = context.canvas().textExtent(exceedsShownLimits(text) ? shownText(text) : text);
    const TextBox box = boxAt(at, field.alignment(), extent);
    if (!runsOver(context, field, copy, box)) return;
    if (context.state.framesOverflows) {
        frame(context, box);
    } else {
        context.state.textOverflows.note(context.state.positionsBefore + context.recordNumber(), field.slot());
    }
}

}  // namespace orv
