#include "print/text_file.h"

#include <optional>

#include "print/field_font.h"
#include "print/finished_text.h"
#include "text/cp1252_literal.h"
#include "text/numbers.h"

namespace orv {

namespace {

constexpr double DefaultLineStep = 5;  // tenths of a millimetre

}  // namespace

std::vector<std::string> textFileLines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = start < content.size() ? content.find('\r', start) : std::string_view::npos;
        if (end == std::string_view::npos) {
            lines.emplace_back(start < content.size() ? content.substr(start) : std::string_view{});
            return lines;
        }
        lines.emplace_back(content.substr(start, end - start));
        start = end + 2;
    }
}

namespace {

const TextFileRead& textFileOf(RenderContext& context, const std::string& path) {
    std::map<std::string, TextFileRead>& read = context.state.textFiles;
    if (const auto found = read.find(path); found != read.end()) return found->second;
    TextFileRead file;
    file.found = context.services.files.findIgnoringCase(path);
    // A larger file is not read beyond the limit.
    if (file.found) file.file = context.services.files.readAll(*file.found, TextFileSizeLimit);
    return read.emplace(path, std::move(file)).first->second;
}

}  // namespace

void drawTextFile(RenderContext& context, int slot, DevicePoint at) {
    const std::string& path = context.form.text(slot, FieldText::Param1);
    const double step = parseNumber(context.form.text(slot, FieldText::Param2));
    const double lineStep = step > 0 ? step : DefaultLineStep;
    const TextFileRead& read = textFileOf(context, path);
    if (!read.found) {
        context.reportMissingFile(path);
        return;
    }
    selectFieldFont(context, slot);
    const FileContent& file = read.file;
    if (!file.content && !file.tooLarge) {
        context.alert("Die Datei " + path + "|konnte nicht gelesen werden:|" + file.failure, " Ok ");
        return;
    }
    if (file.tooLarge || file.content->size() < 2 || file.content->size() >= TextFileSizeLimit) {
        context.alert(u8"Die Datei darf nur 32000 Bytes groß sein!"_cp1252, " Ok ");
        return;
    }
    DevicePoint lineAt = at;
    for (std::string& line : textFileLines(*file.content)) {
        drawFinishedText(context, slot, applyMarkers(context.fieldSources(), slot, std::move(line)), lineAt);
        lineAt.y += lineStep * context.state.scale.pixelsPerTenthY;
    }
}

}  // namespace orv
