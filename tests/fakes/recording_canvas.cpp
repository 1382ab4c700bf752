/*
 * Turns drawing calls into lines of text, so that a test can compare what was drawn without a
 * device. The methods append to a log supplied from outside, each line opening with a word for the
 * call, followed by its values; the helpers at the top fix how colours, coordinates, pen styles
 * and alignments are spelt. selectFont also keeps the font, from which textExtent works out its
 * sizes. callsOf and sheetsOf read such a log back, by call word or by page.
 */
#include "fakes/recording_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "text/cp1252_literal.h"

namespace orv::testing {

namespace {

std::string colourText(Colour colour) {
    // The lowest byte comes first and bits above the third byte are ignored: 0xFF8040 is written
    // as "64,128,255".
    return std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
           std::to_string((colour >> 16) & 0xFF);
}

std::string points(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        // Text is empty just before the first value, so commas fall between values and none leads
        // or trails.
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

const char* styleText(PenStyle style) {
    switch (style) {
        case PenStyle::Dashed: return "dashed";
        case PenStyle::Dotted: return "dotted";
        case PenStyle::Solid: break;
    }
    return "solid";
}

const char* alignmentText(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Centred: return "centred";
        case TextAlignment::Right: return "right";
        case TextAlignment::Left: break;
    }
    return "left";
}

}  // namespace

bool RecordingCanvas::startDocument(const std::string& name) {
    // The attempt is logged even when it is scripted to fail.
    log_.push_back("startDocument " + name);
    return !failsStart;
}

std::optional<std::string> RecordingCanvas::endDocument() {
    log_.push_back("endDocument");
    // A returned message means failure and an empty optional means success. Either way the call
    // has been logged.
    if (failsWrite || outputLost()) return std::string(u8"Auf dem Datenträger ist kein Platz mehr."_cp1252);
    return std::nullopt;
}

void RecordingCanvas::setPen(PenStyle style, int width, Colour colour) {
    log_.push_back(std::string("pen ") + styleText(style) + " " + std::to_string(width) + " " + colourText(colour));
}

void RecordingCanvas::setTextColour(Colour colour) { log_.push_back("textColour " + colourText(colour)); }

void RecordingCanvas::setTextBackground(Colour colour) { log_.push_back("textBackground " + colourText(colour)); }

void RecordingCanvas::selectFont(const LogicalFont& font) {
    // The log line names just face and height; tests that need the other properties find the whole
    // font here.
    fonts.push_back(font);
    font_ = font;
    log_.push_back("font " + font.face + " " + std::to_string(font.height));
}

void RecordingCanvas::drawText(int x, int y, const std::string& text) {
    log_.push_back("text " + points({x, y}) + " " + text);
}

void RecordingCanvas::drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                                     TextAlignment alignment) {
    log_.push_back(std::string("textRect ") + alignmentText(alignment) + " " + points({left, top, right, bottom}) +
                   " " + text);
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) { log_.push_back("line " + points({x1, y1, x2, y2})); }

void RecordingCanvas::drawRectangle(int left, int top, int right, int bottom) {
    log_.push_back("rectangle " + points({left, top, right, bottom}));
}

void RecordingCanvas::drawEllipse(int left, int top, int right, int bottom) {
    log_.push_back("ellipse " + points({left, top, right, bottom}));
}

void RecordingCanvas::fillRectangle(int left, int top, int right, int bottom, Colour colour) {
    log_.push_back("fill " + points({left, top, right, bottom}) + " " + colourText(colour));
}

void RecordingCanvas::fillExactRectangle(double left, double top, double right, double bottom, Colour colour) {
    std::ostringstream line;
    // Stream formatting drops trailing zeros and keeps six significant digits: 3.0 becomes "3" and
    // 1234.5678 becomes "1234.57".
    line << "fillExact " << left << ',' << top << ',' << right << ',' << bottom << ' ' << colourText(colour);
    log_.push_back(line.str());
}

// Gives a made-up but repeatable size. With a font height of -30 and width 0, a character is 15
// wide, so "ab\r\ncde" has two lines, the longest of three characters, and measures 45 by 60.
// Empty text is 0 wide and one line high.
TextExtent RecordingCanvas::textExtent(const std::string& text) {
    if (!measuresTexts) return {};
    constexpr int DefaultHeight = 20;
    // The height may be negative, so its absolute value is used.
    const int height = font_.height == 0 ? DefaultHeight : std::abs(font_.height);
    const int perCharacter = font_.width > 0 ? font_.width : height / 2;
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A carriage return followed by a line feed is one break, so the second character is
            // skipped; either one alone also breaks the line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++lines;
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    return TextExtent{longest * perCharacter, lines * height};
}

bool RecordingCanvas::drawBitmap(const std::string& path, int x, int y) {
    log_.push_back("bitmap " + path + " " + points({x, y}));
    // The file is not opened, so a path that does not exist succeeds too.
    return true;
}

bool RecordingCanvas::drawBitmapStretched(const std::string& path, int left, int top, int width, int height) {
    log_.push_back("bitmapStretched " + path + " " + points({left, top}) + " " + std::to_string(width) + "x" +
                   std::to_string(height));
    return true;
}

std::vector<std::string> callsOf(const std::vector<std::string>& log, std::string_view word) {
    std::vector<std::string> calls;
    for (const std::string& line : log) {
        // The word must end at a space or at the end of the line, so "text" finds "text 5,5 Hi"
        // but not "textRect" or "textColour". The length test comes first to keep the index in
        // range.
        if (line.size() >= word.size() && line.compare(0, word.size(), word) == 0 &&
            (line.size() == word.size() || line[word.size()] == ' ')) {
            calls.push_back(line);
        }
    }
    return calls;
}

std::vector<std::vector<std::string>> sheetsOf(const std::vector<std::string>& log) {
    // Starts with one open sheet, which also takes lines logged before the first page, such as
    // startDocument. A log without "endPage" comes back as that single sheet, even if it is empty.
    std::vector<std::vector<std::string>> sheets(1);
    for (const std::string& line : log) {
        if (line == "endPage") {
            sheets.emplace_back();
        } else {
            sheets.back().push_back(line);
        }
    }
    // What follows the last eject is the end of the document, not a sheet.
    if (sheets.size() > 1) sheets.pop_back();
    return sheets;
}

}  // namespace orv::testing
