#pragma once

#include <string>
#include <string_view>

#include "form/form_model.h"
#include "platform/canvas.h"

// A slot's stored texts read as what they mean when the slot is drawn. The
// form keeps every text as typed, so that its file is written back byte for
// byte; a view reads them once, when it is built for a drawing. Param1 to
// Param4 mean different things by the slot's type: each type that reads
// them has its own view.

namespace orv {

class FieldView {
public:
    FieldView(const FormModel& form, int slot);

    int slot() const { return slot_; }
    // Both positions are given: a slot without them is not drawn.
    bool placed() const { return placed_; }
    // Tenths of a millimetre on the label.
    double posX() const { return posX_; }
    double posY() const { return posY_; }
    // How often the field repeats across and down its label, and the gaps
    // between its copies; each at least 1.
    double repeatAcross() const { return repeatAcross_; }
    double repeatDown() const { return repeatDown_; }
    double repeatGapX() const { return repeatGapX_; }
    double repeatGapY() const { return repeatGapY_; }
    // Drawn at most once per page: its print-once text is not "aus".
    bool printsOnce() const { return printsOnce_; }
    // Placed from the calibrated paper corner: its print-once text is "an".
    bool placedFromCorner() const { return placedFromCorner_; }
    // "zentriert" and "rechts", compared exactly; anything else is left.
    TextAlignment alignment() const { return alignment_; }

private:
    int slot_;
    bool placed_;
    double posX_;
    double posY_;
    double repeatAcross_;
    double repeatDown_;
    double repeatGapX_;
    double repeatGapY_;
    bool printsOnce_;
    bool placedFromCorner_;
    TextAlignment alignment_;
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
