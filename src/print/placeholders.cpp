/*
 * Turns what a slot holds into what it prints. The source text is picked by the slot's type;
 * applyMarkers then replaces the "#" markers in a fixed order, from date and page number through
 * sum and counter to the designations. On the way it sets the slot's entry in state.fieldValue,
 * which sums in other slots read, so the order in which slots are built matters. The text worked
 * on is a copy of the source.
 */
#include "print/placeholders.h"

#include "form/field_type.h"
#include "print/article_lines.h"
#include "print/media.h"
#include "print/text_expressions.h"
#include "text/date_time_text.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

constexpr int LastCounterSlot = FieldSlot::LastFixedText;  // "#Add" counts in data and fixed texts only

std::string currentDate(const RenderContext& context) {
    const LocalTime now = context.services.clock.now();
    return dateText(now.day, now.month, now.year);
}

std::string currentTime(const RenderContext& context) {
    const LocalTime now = context.services.clock.now();
    return timeText(now.hour, now.minute, now.second);
}

// Param1 chooses what stands before the value. With designation "Ort" and value "Berlin", "B"
// gives "Ort Berlin", "B:" gives "Ort: Berlin" and a Param1 of "nach" gives "nach Berlin".
std::string dataText(const RenderContext& context, int slot) {
    const std::string& value = context.record()[slot];
    const std::string& before = context.form.text(slot, FieldText::Param1);
    const std::string& designation = context.form.text(slot, FieldText::Designation);
    if (before == "B") return designation + " " + value;
    if (before == "B:") return designation + ": " + value;
    if (!before.empty()) return before + " " + value;
    return value;
}

std::string sourceText(const RenderContext& context, int slot) {
    switch (fieldTypeOf(slot)) {
        case FieldType::DataText: return dataText(context, slot);
        case FieldType::FixedText: return context.form.text(slot, FieldText::Param1);
        case FieldType::Date: return currentDate(context);
        case FieldType::Time: return currentTime(context);
        case FieldType::RecordNumber: return formatNumber(static_cast<double>(runningNumber(context.state)));
        default: return {};
    }
}

// The counter goes back into the text it came from, so the next print
// shows the next value.
void writeCounterBack(RenderContext& context, int slot, const AddExpression& expression) {
    // The stored source is rewritten, not the text being printed, in which a date or page number
    // may already have replaced its marker. With record number 0 the counter is printed but not
    // stored.
    if (slot <= EditableFieldCount) {
        const int record = context.recordNumber();
        if (record == 0) return;
        const std::string& source = context.records.field(record, slot);
        const auto rewritten = withAddCounter(source, expression.sum, expression.increment);
        if (!rewritten) return;
        context.records.setField(record, slot, *rewritten);
        if (context.listener.recordFieldWritten) context.listener.recordFieldWritten(slot);
    } else {
        std::string& source = context.form.fields[slot].fieldText[FieldText::Param1];
        const auto rewritten = withAddCounter(source, expression.sum, expression.increment);
        if (!rewritten) return;
        source = *rewritten;
        if (context.listener.formTextWritten) context.listener.formTextWritten(slot);
    }
}

// A sum that is not closed still becomes the slot's value, but its marker stays in the text.
void applySum(RenderContext& context, int slot, std::string& text) {
    double& value = context.state.fieldValue[slot];
    const SumExpression sum =
        evaluateSum(text, value, [&context](int other) { return context.state.fieldValue[other]; });
    if (sum.start == 0) return;
    value = sum.sum;
    if (sum.closed) text = replaceSpan(text, sum.start, sum.end, formatNumber(sum.sum));
}

// Runs after applySum, so the counter's result replaces a sum as the slot's value. An unclosed
// counter changes neither text, value nor source.
void applyCounter(RenderContext& context, int slot, std::string& text) {
    const AddExpression counter = evaluateAdd(text);
    if (counter.start == 0 || !counter.closed) return;
    writeCounterBack(context, slot, counter);
    context.state.fieldValue[slot] = counter.sum;
    text = replaceSpan(text, counter.start, counter.end, formatNumber(counter.sum));
}

// "#" + designation of slot k shows record field k; an empty designation
// makes the marker "#" alone. A barcode's content is read by machines: a
// "#" of its own (a web address's fragment, "Nr.#5") stays, so only named
// designations are replaced there.
void applyDesignations(const RenderContext& context, std::string& text, bool namedOnly) {
    const DataRecord& record = context.record();
    // Slots are tried in ascending order, one replacement each, so empty designations fill the "#"
    // signs in the order of their fields. The search is repeated because a value just put in may
    // bring a "#" along.
    for (int k = 1; k <= EditableFieldCount; ++k) {
        if (text.find('#') == std::string::npos) return;
        const std::string& designation = context.form.text(k, FieldText::Designation);
        if (namedOnly && designation.empty()) continue;
        replaceFirst(text, "#" + designation, record[k]);
    }
}

// The text after the marker and its blank, as the media import writes it.
std::string pathAfter(const std::string& text, int markerAndBlank) {
    return rightText(text, static_cast<int>(text.size()) - markerAndBlank);
}

}  // namespace

FinishedText applyMarkers(RenderContext& context, int slot, std::string text, DevicePoint at) {
    double& value = context.state.fieldValue[slot];
    // Reset first, so that the value of the record drawn before does not enter this one's sum.
    value = 0;
    std::optional<BarcodeMarker> barcode;
    // Every marker starts with "#".
    if (text.find('#') != std::string::npos) {
        if (findText(text, "#Datum") != 0) replaceFirst(text, "#Datum", currentDate(context));
        if (findText(text, "#Zeit") != 0) replaceFirst(text, "#Zeit", currentTime(context));
        replaceFirst(text, "#Nummer", formatNumber(static_cast<double>(runningNumber(context.state))));
        replaceFirst(text, "#Seite", formatNumber(context.state.page));
        applySum(context, slot, text);
        if (slot <= LastCounterSlot) applyCounter(context, slot, text);
        if (findText(text, "#Artikel") != 0) {
            printArticleExpression(context, slot, text, at);
            // The call above has done the drawing; the emptied text keeps the slot from printing
            // the marker as well.
            text.clear();
        }
        if (findText(text, "#Sound") != 0) {
            // Cuts off "#Sound" and its blank, 7 characters: "#Sound a.wav" has 12, which leaves
            // the last 5, "a.wav". For "#Bild" it is 6.
            playWave(context, pathAfter(text, 7));
            text.clear();
        }
        if (findText(text, "#Bild") != 0) {
            drawPicture(context, slot, pathAfter(text, 6), at);
            text.clear();
        }
        barcode = takeBarcodeMarker(text);
        applyDesignations(context, text, barcode.has_value());
    }
    // Without a sum or counter, or when they gave 0, the number read from the finished text
    // counts, so that plain fields can be added up too.
    if (value == 0) value = parseNumber(text);
    return FinishedText{std::move(text), std::move(barcode)};
}

FinishedText buildFieldText(RenderContext& context, int slot, DevicePoint at) {
    return applyMarkers(context, slot, sourceText(context, slot), at);
}

}  // namespace orv
