/*
 * Draws one copy of a field slot by sending it to the routine for its type. Data texts, fixed
 * texts, dates, times and record numbers share one path: select the font, build the text, carry it
 * out, then check its fit. The directory listing skips the building and comes straight from the
 * record.
 */
#include "print/field_drawing.h"

#include "form/field_type.h"
#include "print/aligned_text.h"
#include "print/field_font.h"
#include "print/finished_text.h"
#include "print/media.h"
#include "print/shapes.h"
#include "print/text_file.h"
#include "print/text_fit.h"

namespace orv {

namespace {

// The directory listing's left-aligned box ends at this device x.
constexpr int DirectoryRightEdge = 5000;

void drawTextField(RenderContext& context, const FieldView& field, const FieldCopy& copy, DevicePoint at) {
    // Article lines and plain text are drawn in whatever font the canvas holds, so the slot's font
    // must be selected before drawFinishedText.
    selectFieldFont(context, field.slot());
    const FinishedText finished = buildFieldText(context.fieldSources(), field.slot());
    drawFinishedText(context, field, finished, at);
    // Here the text is a barcode's content, not a line set in the slot's font, so its fit is not
    // checked.
    if (!finished.barcode) checkTextFits(context, field, copy, finished.text, at);
}

// Field 20 of the record, its file names ended by carriage returns, as one
// block without markers.
void drawDirectory(RenderContext& context, const FieldView& field, DevicePoint at) {
    selectFieldFont(context, field.slot());
    const std::string& listing = context.record()[DirectoryListingField];
    if (listing.empty()) return;
    const TextAlignment alignment = field.alignment();
    if (alignment != TextAlignment::Left) {
        drawBoxedText(context, alignment, listing, at);
        return;
    }
    // drawBoxedText would start the box at the device's left edge; a left-aligned listing needs
    // one that starts at its own position.
    drawTextBox(context, context.deviceX(at.x), DirectoryRightEdge, context.deviceY(at.y), listing,
                TextAlignment::Left);
}

}  // namespace

void drawField(RenderContext& context, const FieldCopy& copy, DevicePoint at) {
    const int slot = copy.slot;
    const FieldView field(context.form, slot);
    switch (fieldTypeOf(slot)) {
        case FieldType::DataText:
        case FieldType::FixedText:
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::RecordNumber: drawTextField(context, field, copy, at); break;
        case FieldType::Frame:
        case FieldType::Line:
        case FieldType::Circle: drawLineShape(context, field, copy, at); break;
        // Path and size both come from the slot here; a picture marker inside a text replaces only
        // the path.
        case FieldType::Picture: drawPicture(context, pictureParamsOf(context.form, slot), at); break;
        case FieldType::TextFile: drawTextFile(context, field, at); break;
        case FieldType::WaveSound: break;  // played when the run starts
        case FieldType::Directory: drawDirectory(context, field, at); break;
    }
}

}  // namespace orv
