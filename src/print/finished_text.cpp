/*
 * Carries out what a built text asks for, then draws the text itself or its barcode. The actions
 * come first, so the text is drawn after a picture placed at the same position. A counter is
 * written to the current record or to the form, depending on the slot number, and the matching
 * listener is then told.
 */
#include "print/finished_text.h"

#include "fields/text_expressions.h"
#include "print/aligned_text.h"
#include "print/article_lines.h"
#include "print/barcode_drawing.h"
#include "print/media.h"

namespace orv {

namespace {

// The counter goes back into the text it came from, so the next print
// shows the next value.
void writeCounterBack(RenderContext& context, int slot, const CounterWrite& counter) {
    if (slot <= EditableFieldCount) {
        const int record = context.recordNumber();
        // Record 0 means there is no record to write to, so the counter is dropped.
        if (record == 0) return;
        const std::string& source = context.records.field(record, slot);
        const auto rewritten = withAddCounter(source, counter.sum, counter.increment);
        // Without a rewritten text, neither the stored text nor the listener is touched.
        if (!rewritten) return;
        context.records.setField(record, slot, *rewritten);
        if (context.listener.recordFieldWritten) context.listener.recordFieldWritten(slot);
    } else {
        // Slots above EditableFieldCount keep their text in the form, so this reference changes
        // the form itself.
        std::string& source = context.form.fields[slot].fieldText[FieldText::Param1];
        const auto rewritten = withAddCounter(source, counter.sum, counter.increment);
        if (!rewritten) return;
        source = *rewritten;
        if (context.listener.formTextWritten) context.listener.formTextWritten(slot);
    }
}

void carryOut(RenderContext& context, int slot, const FieldActions& actions, DevicePoint at) {
    // The finished text is already built, so this write does not change what the present copy
    // shows.
    if (actions.counter) writeCounterBack(context, slot, *actions.counter);
    printArticleLines(context, actions.articleLines, at);
    if (actions.sound) playWave(context, *actions.sound);
    if (actions.picture) {
        // The marker names the file; the slot's parameters its size.
        PictureParams picture = pictureParamsOf(context.form, slot);
        picture.path = *actions.picture;
        drawPicture(context, picture, at);
    }
}

}  // namespace

void drawFinishedText(RenderContext& context, const FieldView& field, const FinishedText& finished, DevicePoint at) {
    carryOut(context, field.slot(), finished.actions, at);
    if (finished.barcode) {
        drawBarcode(context, field, *finished.barcode, finished.text, at);
    } else {
        drawAlignedText(context, field, finished.text, at);
    }
}

}  // namespace orv
