#pragma once

#include <string>
#include <string_view>

#include "form/form_model.h"
#include "platform/canvas.h"

// A slot's stored texts read as what they mean when the slot is drawn. The
// form keeps every text as typed, so that its file is written back byte for
// byte; a view is built for a drawing and reads a text when asked, as only
// some are needed for any one slot. Param1 to Param4 mean different things
// by the slot's type: each type that reads them has its own parameters,
// read once per drawing.

namespace orv {

class FieldView {
public:
    FieldView(const FormModel& form, int slot) : form_(form), slot_(slot) {}

    int slot() const { return slot_; }
    // Both positions are given: a slot without them is not drawn.
    bool placed() const;
    // Tenths of a millimetre on the label.
    double posX() const;
    double posY() const;
    // How often the field repeats across and down its label, and the gaps
    // between its copies; each at least 1.
    double repeatAcross() const;
    double repeatDown() const;
    double repeatGapX() const;
    double repeatGapY() const;
    // Drawn at most once per page: its print-once text is not "aus".
    bool printsOnce() const;
    // Placed from the calibrated paper corner: its print-once text is "an".
    bool placedFromCorner() const;
    // "zentriert" and "rechts", compared exactly; anything else is left.
    TextAlignment alignment() const;

private:
    const std::string& text(int k) const { return form_.text(slot_, k); }
    double atLeastOne(int k) const;

    const FormModel& form_;
    int slot_;
};

// A picture slot: its bitmap file, stretched to width by height tenths of
// a millimetre when both are positive.
struct PictureParams {
    std::string path;
    double width = 0;
    double height = 0;

    [[nodiscard]] bool stretched() const { return width > 0 && height > 0; }
};
[[nodiscard]] PictureParams pictureParamsOf(const FormModel& form, int slot);

// "PUNKT" dotted, "STRICH" dashed, compared in capitals; anything else solid.
[[nodiscard]] PenStyle penStyleOf(std::string_view lineStyle);
// Device pixels, at least 1.
[[nodiscard]] int penWidthOf(std::string_view widthText);

// A frame, line or circle slot: its pen, and the second point of a frame or
// line, or the diameters of a circle, in tenths of a millimetre.
struct LineParams {
    PenStyle style = PenStyle::Solid;
    int penWidth = 1;
    double second = 0;
    double third = 0;

    // Both positive: otherwise the shape draws nothing.
    [[nodiscard]] bool drawn() const { return second > 0 && third > 0; }
};
[[nodiscard]] LineParams lineParamsOf(const FormModel& form, int slot);

// A text-file slot: its file, and the step from one line to the next in
// tenths of a millimetre (5 when not given as positive).
struct TextFileParams {
    std::string path;
    double lineStep = 0;
};
[[nodiscard]] TextFileParams textFileParamsOf(const FormModel& form, int slot);

}  // namespace orv
