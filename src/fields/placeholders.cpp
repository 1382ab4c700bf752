/*
 * Builds the printed text of a slot: the source text is chosen by field type, then its "#" markers
 * are replaced in a fixed order. Each step works on the text the step before it left, so inserted
 * text can itself be searched by later steps. The slot's number is kept in the shared values,
 * where the sums of other slots read it. Counters, sounds, pictures and article lines are handed
 * back as actions.
 */
#include "fields/placeholders.h"

#include "fields/article_items.h"
#include "fields/text_expressions.h"
#include "form/field_type.h"
#include "text/date_time_text.h"
#include "text/numbers.h"
#include "text/text_primitives.h"

namespace orv {

namespace {

constexpr int LastCounterSlot = FieldSlot::LastFixedText;  // "#Add" counts in data and fixed texts only

std::string currentDate(const FieldSources& sources) {
    const LocalTime now = sources.clock.now();
    return dateText(now.day, now.month, now.year);
}

std::string currentTime(const FieldSources& sources) {
    const LocalTime now = sources.clock.now();
    return timeText(now.hour, now.minute, now.second);
}

// Param1 is the text put before the value, except that "B" and "B:" call for the designation:
// designation "Ort" and value "Wien" give "Ort Wien" or "Ort: Wien". When it is empty the value
// stands alone.
std::string dataText(const FieldSources& sources, int slot) {
    const std::string& value = sources.record[slot];
    const std::string& before = sources.form.text(slot, FieldText::Param1);
    const std::string& designation = sources.form.text(slot, FieldText::Designation);
    if (before == "B") return designation + " " + value;
    if (before == "B:") return designation + ": " + value;
    if (!before.empty()) return before + " " + value;
    return value;
}

std::string sourceText(const FieldSources& sources, int slot) {
    switch (fieldTypeOf(slot)) {
        case FieldType::DataText: return dataText(sources, slot);
        case FieldType::FixedText: return sources.form.text(slot, FieldText::Param1);
        case FieldType::Date: return currentDate(sources);
        case FieldType::Time: return currentTime(sources);
        case FieldType::RecordNumber: return formatNumber(static_cast<double>(sources.runningNumber));
        default: return {};
    }
}

// Must run after the slot's value was set to 0, because that value is the start of the sum.
void applySum(const FieldSources& sources, int slot, std::string& text) {
    double& value = sources.values[slot];
    const SumExpression sum = evaluateSum(text, value, [&sources](int other) { return sources.values[other]; });
    if (sum.start == 0) return;
    // The value is kept for an unclosed expression too, though the text then stays as written.
    value = sum.sum;
    if (sum.closed) text = replaceSpan(text, sum.start, sum.end, formatNumber(sum.sum));
}

// An unclosed expression changes nothing here, neither text nor value. "#Add (5,1)" prints 6 and
// reports the sum 6 with increment 1 as the action; the stored value replaces that of an earlier
// "#Sum" step.
void applyCounter(const FieldSources& sources, int slot, std::string& text, FieldActions& actions) {
    const AddExpression counter = evaluateAdd(text);
    if (counter.start == 0 || !counter.closed) return;
    actions.counter = CounterWrite{counter.sum, counter.increment};
    sources.values[slot] = counter.sum;
    text = replaceSpan(text, counter.start, counter.end, formatNumber(counter.sum));
}

// "#" + designation of slot k shows record field k; an empty designation
// makes the marker "#" alone. A barcode's content is read by machines: a
// "#" of its own (a web address's fragment, "Nr.#5") stays, so only named
// designations are replaced there.
void applyDesignations(const FieldSources& sources, std::string& text, bool namedOnly) {
    const DataRecord& record = sources.record;
    for (int k = 1; k <= EditableFieldCount; ++k) {
        // Looked at again for every slot, since a replacement may have used up the last "#" or
        // brought in a new one from the record.
        if (text.find('#') == std::string::npos) return;
        const std::string& designation = sources.form.text(k, FieldText::Designation);
        if (namedOnly && designation.empty()) continue;
        // Only the first occurrence per slot is replaced, in slot order, so a designation that
        // comes first can take a "#" that a later one would match.
        replaceFirst(text, "#" + designation, record[k]);
    }
}

// The text after the marker and its blank, as the media import writes it.
std::string pathAfter(const std::string& text, int markerAndBlank) {
    return rightText(text, static_cast<int>(text.size()) - markerAndBlank);
}

}  // namespace

FinishedText applyMarkers(const FieldSources& sources, int slot, std::string text) {
    double& value = sources.values[slot];
    // Clears the number of the last building, which would otherwise be the start of the new sum.
    value = 0;
    FinishedText finished;
    FieldActions& actions = finished.actions;
    // Every marker starts with "#".
    if (text.find('#') != std::string::npos) {
        // The test before the call spares reading the clock for texts without the marker.
        if (findText(text, "#Datum") != 0) replaceFirst(text, "#Datum", currentDate(sources));
        if (findText(text, "#Zeit") != 0) replaceFirst(text, "#Zeit", currentTime(sources));
        replaceFirst(text, "#Nummer", formatNumber(static_cast<double>(sources.runningNumber)));
        replaceFirst(text, "#Seite", formatNumber(sources.page));
        applySum(sources, slot, text);
        if (slot <= LastCounterSlot) applyCounter(sources, slot, text, actions);
        // Articles, sound and picture each empty the text, so the first of them found, in this
        // order, leaves nothing for the later ones.
        if (findText(text, "#Artikel") != 0) {
            actions.articleLines = articleLinesOf(sources, slot, text);
            text.clear();
        }
        if (findText(text, "#Sound") != 0) {
            // 7 is the six characters of "#Sound" and one blank, counted from the start of the
            // text: "#Sound a.wav" gives "a.wav".
            actions.sound = pathAfter(text, 7);
            text.clear();
        }
        if (findText(text, "#Bild") != 0) {
            actions.picture = pathAfter(text, 6);
            text.clear();
        }
        finished.barcode = takeBarcodeMarker(text);
        applyDesignations(sources, text, finished.barcode.has_value());
    }
    // Without a number from the steps above, or when it came to 0, the finished text is read as
    // the number.
    if (value == 0) value = parseNumber(text);
    finished.text = std::move(text);
    return finished;
}

FinishedText buildFieldText(const FieldSources& sources, int slot) {
    return applyMarkers(sources, slot, sourceText(sources, slot));
}

}  // namespace orv
