/*
 * Prints a text file line by line from a field's position. drawTextFile fetches the file through a
 * cache in the context's state and, when it is missing, unreadable or of the wrong size, reports
 * that and draws nothing. Otherwise it splits the content at the carriage returns, applies the
 * markers to each line and draws it one step below the last.
 */
#include "print/text_file.h"

#include <optional>

#include "print/field_font.h"
#include "print/finished_text.h"
#include "text/translate.h"

namespace orv {

std::vector<std::string> textFileLines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // start can pass the end of the content: a text of "A" and a carriage return has 2 bytes
        // and puts it at 3. The test keeps substr from throwing there and gives an empty last line
        // instead.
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

// A missing or unreadable file is kept in the map too, so it is not tried again while its entry
// stays. Adding further files leaves the returned reference valid, as std::map does not move its
// elements.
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

void drawTextFile(RenderContext& context, const FieldView& field, DevicePoint at) {
    const int slot = field.slot();
    const TextFileParams params = textFileParamsOf(context.form, slot);
    const std::string& path = params.path;
    const TextFileRead& read = textFileOf(context, path);
    if (!read.found) {
        context.reportMissingFile(path);
        return;
    }
    selectFieldFont(context, slot);
    const FileContent& file = read.file;
    if (!file.content && !file.tooLarge) {
        context.alert(tr(u8"Die Datei ") + path + tr(u8"|konnte nicht gelesen werden:|") + file.failure, tr(u8" Ok "));
        return;
    }
    // The test above has returned when there is neither content nor tooLarge, so content is set
    // wherever it is dereferenced here, provided tooLarge stays first. Sizes from 2 to 31999 pass.
    if (file.tooLarge || file.content->size() < 2 || file.content->size() >= TextFileSizeLimit) {
        context.alert(tr(u8"Die Datei darf nur 32000 Bytes groß sein!"), tr(u8" Ok "));
        return;
    }
    DevicePoint lineAt = at;
    for (std::string& line : textFileLines(*file.content)) {
        drawFinishedText(context, field, applyMarkers(context.fieldSources(), slot, std::move(line)), lineAt);
        lineAt.y += params.lineStep * context.state.scale.pixelsPerTenthY;
    }
}

}  // namespace orv
