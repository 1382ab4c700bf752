#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

// A canvas that draws nothing and writes every call, with its device
// coordinates, as one line into a log the test owns:
//   "startDocument K&M"  "endPage"  "endDocument"
//   "pen dotted 3 255,0,0"  "textColour 0,0,255"  "textBackground 255,255,255"
//   "font Arial 45"  "defaultFont"
//   "text 10,20 Hallo"  "textRect centred 0,100,1000,5100 Hallo"
//   "line 240,240,480,240"  "rectangle 10,10,51,51"  "ellipse 0,0,11,11"
//   "fill 10,10,20,60 0,0,0"  "fillExact 10.25,10,20.5,60 0,0,0"
// Where a test asks for it, a text's extent is half its font's height (or
// its width) per character of its longest line, by its height per line; 10
// by 20 in the default font. Otherwise texts take no room, so that nothing
// runs over.
//   "bitmap a.bmp 10,20"  "bitmapStretched a.bmp 10,20 50x60"

namespace orv::testing {

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(DeviceCaps caps, std::vector<std::string>& log) : caps_(caps), log_(log) {}

    // A device that cannot start a document, or whose output is lost at
    // the end (a full disk, a printer gone).
    bool failsStart = false;
    bool failsWrite = false;
    bool measuresTexts = false;
    // Output is lost once this many sheets were ended (a disk that fills
    // up on the way); the end of the document then fails too.
    std::optional<int> losesOutputAfterSheets;

    // Every font selected, in full.
    std::vector<LogicalFont> fonts;

    DeviceCaps caps() const override { return caps_; }
    bool startDocument(const std::string& name) override;
    void endPage() override {
        log_.push_back("endPage");
        ++sheetsEnded_;
    }
    std::optional<std::string> endDocument() override;
    bool outputLost() const override { return losesOutputAfterSheets && sheetsEnded_ >= *losesOutputAfterSheets; }
    void setPen(PenStyle style, int width, Colour colour) override;
    void setTextColour(Colour colour) override;
    void setTextBackground(Colour colour) override;
    void selectFont(const LogicalFont& font) override;
    void selectDefaultFont() override {
        font_ = LogicalFont{};
        log_.push_back("defaultFont");
    }
    void drawText(int x, int y, const std::string& text) override;
    void drawTextInRect(int left, int top, int right, int bottom, const std::string& text,
                        TextAlignment alignment) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void fillRectangle(int left, int top, int right, int bottom, Colour colour) override;
    void fillExactRectangle(double left, double top, double right, double bottom, Colour colour) override;
    [[nodiscard]] TextExtent textExtent(const std::string& text) override;
    bool drawBitmap(const std::string& path, int x, int y) override;
    bool drawBitmapStretched(const std::string& path, int left, int top, int width, int height) override;

private:
    DeviceCaps caps_;
    std::vector<std::string>& log_;
    LogicalFont font_;  // the selected one; height 0 for the default
    int sheetsEnded_ = 0;
};

// The log lines that start with the word, e.g. "text" or "line".
std::vector<std::string> callsOf(const std::vector<std::string>& log, std::string_view word);
// The log cut at every "endPage": the lines of each sheet, without the cuts.
std::vector<std::vector<std::string>> sheetsOf(const std::vector<std::string>& log);

}  // namespace orv::testing
