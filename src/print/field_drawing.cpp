#include "print/field_drawing.h"

#include "form/field_type.h"
#include "print/field_font.h"
#include "print/media.h"
#include "print/placeholders.h"
#include "print/shapes.h"
#include "print/text_file.h"
#include "text/numbers.h"

namespace orv {

namespace {

// The directory listing's left-aligned box ends at this device x.
constexpr int DirectoryRightEdge = 5000;

void drawTextField(RenderContext& context, int slot, DevicePoint at) {
    selectFieldFont(context, slot);
    const std::string text = buildFieldText(context, slot, at);
    drawAlignedText(context, slot, text, at);
}

// Centred on the position or ending at it, in a box from the device's left
// edge.
void drawBoxedText(RenderContext& context, TextAlignment alignment, const std::string& text, DevicePoint at) {
    const int y = context.deviceY(at.y);
    const int right = alignment == TextAlignment::Centred
                          ? truncateToInt(2 * (at.x - context.state.scrollOffsetX))
                          : context.deviceX(at.x);
    context.canvas().drawTextInRect(0, y, right, y + TextBoxHeight, text, alignment);
}

// Field 20 of the record, its file names ended by carriage returns, as one
// block without markers.
void drawDirectory(RenderContext& context, int slot, DevicePoint at) {
    selectFieldFont(context, slot);
    const std::string& listing = context.record()[DirectoryListingField];
    if (listing.empty()) return;
    const TextAlignment alignment = alignmentOf(context.form, slot);
    if (alignment != TextAlignment::Left) {
        drawBoxedText(context, alignment, listing, at);
        return;
    }
    const int y = context.deviceY(at.y);
    context.canvas().drawTextInRect(context.deviceX(at.x), y, DirectoryRightEdge, y + TextBoxHeight, listing,
                                    TextAlignment::Left);
}

}  // namespace

TextAlignment alignmentOf(const FormModel& form, int slot) {
    const std::string& alignment = form.text(slot, FieldText::Alignment);
    if (alignment == "zentriert") return TextAlignment::Centred;
    if (alignment == "rechts") return TextAlignment::Right;
    return TextAlignment::Left;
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

void drawField(RenderContext& context, const FieldCopy& copy, DevicePoint at) {
    const int slot = copy.slot;
    switch (fieldTypeOf(slot)) {
        case FieldType::DataText:
        case FieldType::FixedText:
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::RecordNumber:
            drawTextField(context, slot, at);
            break;
        case FieldType::Frame:
        case FieldType::Line:
        case FieldType::Circle:
            drawLineShape(context, copy, at);
            break;
        case FieldType::Picture:
            drawPicture(context, slot, context.form.text(slot, FieldText::Param1), at);
            break;
        case FieldType::TextFile:
            drawTextFile(context, slot, at);
            break;
        case FieldType::WaveSound:
            break;  // played when the run starts
        case FieldType::Directory:
            drawDirectory(context, slot, at);
            break;
    }
}

}  // namespace orv
