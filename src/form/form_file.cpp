/*
 * Reads and writes the form design as lines of text and tells whether it has changed since. A load
 * reads into a copy of the form and moves it in once the last slot is read and the user has agreed
 * to lose any changes. Load and save both leave the settled lines of the design in savedDesign,
 * which formChanged compares with the present ones. The order of lines is spelled out twice, in
 * readFormLines and addDesign, and must stay the same in both.
 */
#include "form/form_file.h"

#include <memory>
#include <string_view>

#include "text/file_words.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr char NewestFormVersion[] = "Version 1.11";
constexpr int ReservedFormLines = 4;

// How many texts and font numbers each field slot holds in a layout.
struct FormLayout {
    int texts;
    int numbers;
};

// Any other version line gets the last layout rather than a refusal: 4 + 20 + 69 * (20 + 10) =
// 2094 lines must then follow it.
FormLayout layoutOf(const std::string& versionLine) {
    if (versionLine == "Version 1.0") return {13, 10};
    if (versionLine == "Version 1.02") return {20, 15};
    if (versionLine == NewestFormVersion) return {FieldTextCount, FieldFontCount};
    return {20, 10};
}

// A number line ends at its first comma outside double quotes; the quotes
// themselves are dropped.
double numberLineValue(std::string_view line) {
    std::string number;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            break;
        } else {
            number += c;
        }
    }
    return parseNumber(number);
}

// Everything after the version line; false when the file ends first.
bool readFormLines(LineReader& lines, FormLayout layout, FormModel& form, std::string& scratch) {
    for (int i = 0; i < ReservedFormLines; ++i) {
        if (!lines.readLine(scratch)) return false;
    }
    for (std::string& setting : form.settings) {
        if (!lines.readLine(setting)) return false;
    }
    std::string number;
    for (FieldDef& slot : form.fields) {
        // Nothing marks where a slot begins, so a wrong count shifts every later value: with 13
        // texts and 10 numbers, slot 2 starts at the 48th line after the version line.
        for (int k = 1; k <= layout.texts; ++k) {
            if (!lines.readLine(slot.fieldText[k])) return false;
        }
        for (int k = 1; k <= layout.numbers; ++k) {
            if (!lines.readLine(number)) return false;
            slot.fieldFont[k] = numberLineValue(number);
        }
    }
    return true;
}

HeldFile heldFormFile(FormModel& form) { return HeldFile{form.formFileName, form.formFileOrigin}; }

void addDesign(ValueLines& out, const FormModel& form) {
    for (const std::string& setting : form.settings) out.add(setting);
    for (const FieldDef& slot : form.fields) {
        for (const std::string& text : slot.fieldText) out.add(text);
        for (const double number : slot.fieldFont) out.addNumber(number);
    }
}

// The lines of the design as a store of the form dialog leaves it: a
// switch or alignment the user did not touch is no change.
std::string designLines(const FormModel& form) {
    FormModel settled = form;
    std::string& listOutput = settled.settings[FormSetting::ListOutput];
    listOutput = listOutput == FileWord::On ? FileWord::On : FileWord::Off;
    for (FieldDef& slot : settled.fields) settleStoredSlot(slot);
    ValueLines lines;
    addDesign(lines, settled);
    return lines.text();
}

}  // namespace

LoadOutcome loadForm(FileSession& session, FormModel& form, const FileRequest& request) {
    const std::string name = session.nameToLoad(request, "*.frm");
    FileSession::Loaded file = session.readFileToLoad(heldFormFile(form), name);
    if (file.outcome != LoadOutcome::Loaded) return file.outcome;
    if (!session.readAsWindows1252(file, name)) return LoadOutcome::Refused;

    LineReader lines(file.content);
    std::string version;
    FormModel loaded = form;
    std::string scratch;
    if (!lines.readLine(version) || !readFormLines(lines, layoutOf(version), loaded, scratch)) {
        session.refuse(name);
        return LoadOutcome::Refused;
    }
    // Asked only after a complete read, so a file that is refused costs the user no question.
    if (formChanged(form) && !session.confirm(tr(u8"Das geänderte Formular ist nicht gespeichert.|Trotzdem laden?"))) {
        return LoadOutcome::Cancelled;
    }
    loaded.currentField = 1;
    // Taken from the settled copy, not from the file's text, so a load by itself does not count as
    // a change.
    loaded.savedDesign = designLines(loaded);
    form = std::move(loaded);
    // The copy moved in still carries the old file name and origin, so the new ones go in after
    // it.
    session.takeOver(heldFormFile(form), name, std::move(file.origin));
    session.reservedLineScratch = std::move(scratch);
    if (session.formLoaded) session.formLoaded();
    return LoadOutcome::Loaded;
}

SaveOutcome saveForm(FileSession& session, FormModel& form, const SaveTarget& target) {
    ValueLines out;
    out.add(NewestFormVersion);
    // All the reserved lines get the same text, the one scratch text the session holds.
    for (int i = 0; i < ReservedFormLines; ++i) out.add(session.reservedLineScratch);
    addDesign(out, form);
    const SaveOutcome outcome =
        session.save(heldFormFile(form),
                     SaveKind{SavedFile::Form, "*.frm", DefaultFormFileName, form.holdsDesign(), nullptr}, target, out);
    // After any other outcome the design still counts as changed.
    if (outcome == SaveOutcome::Done) form.savedDesign = designLines(form);
    return outcome;
}

bool formChanged(const FormModel& form) {
    static const std::string fresh = designLines(*std::make_unique<FormModel>());
    // Both sides are settled: a new form has pitch 0 and its settled lines have 2, yet it compares
    // as unchanged.
    return designLines(form) != form.savedDesign.value_or(fresh);
}

}  // namespace orv
