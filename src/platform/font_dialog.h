#pragma once

#include <cstddef>
#include <string>

#include "platform/canvas.h"

// The font dialog: face, style, size, underline, strike-out and colour of
// one field's font. Texts are Windows-1252.

namespace orv {

// The longest face name a font description holds.
constexpr std::size_t FaceNameLimit = 32;

struct FontRequest {
    // Face, cell height, weight, effects, width, family and character set
    // to start from; escapement and orientation are not the dialog's.
    LogicalFont font;
    Colour colour = 0;
    std::string styleName;
    // The size in tenths of a point that the cell height was derived from.
    // The height only approximates it (14 points give a cell of 23, and 23
    // maps back to 13.8), so the dialog opens on this size and reports it
    // unchanged when the user keeps it.
    int pointSize = 0;
};

struct FontChoice {
    bool confirmed = false;
    // The completed description: the face as given when the user kept it,
    // weight 0..1000, the family in the high four bits of pitchAndFamily.
    LogicalFont font;
    Colour colour = 0;
    int pointSize = 0;  // tenths of a point
    std::string styleName;
};

class FontDialog {
public:
    virtual ~FontDialog() = default;
    // Modal, over the program's active window. Nothing but confirmed is
    // meaningful when the user cancels.
    virtual FontChoice chooseFont(const FontRequest& request) = 0;
};

}  // namespace orv
