#include "records/csv_writer.h"

#include <string_view>

#include "text/codepage.h"

namespace orv {
namespace {

// Spreadsheets read a file behind this mark as UTF-8; without it some take
// the system's code page and garble every umlaut.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool needsQuotes(std::string_view value) {
    if (value.find_first_of(",\"\r\n") != std::string_view::npos) return true;
    // Some readers trim unquoted values.
    return !value.empty() &&
           (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' || value.back() == '\t');
}

void appendValue(std::string& out, std::string_view value) {
    const std::string text = cp1252ToUtf8(value);
    if (!needsQuotes(value)) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <typename ValueOf>
void appendLine(std::string& out, ValueOf valueOf) {
    for (int f = 1; f <= EditableFieldCount; ++f) {
        if (f > 1) out += ',';
        appendValue(out, valueOf(f));
    }
    out += "\r\n";
}

}  // namespace

std::string recordsToCsv(const RecordStore& store, const FormModel& form) {
    std::string out(ByteOrderMark);
    appendLine(out, [&form](int f) -> const std::string& { return form.text(f, FieldText::Designation); });
    for (int r = 1; r <= store.recordCount; ++r) {
        appendLine(out, [&store, r](int f) -> const std::string& { return store.field(r, f); });
    }
    return out;
}

}  // namespace orv
