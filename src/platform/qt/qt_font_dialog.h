#pragma once

#include "platform/font_dialog.h"

// The font dialog on Qt: Qt's font dialog, embedded without its buttons,
// together with a colour choice, in one modal window "Schriftart".

namespace orv {

class QtFontDialog : public FontDialog {
public:
    // Opens on the family Qt resolves for the requested face: a face such as
    // "Arial" may exist only as a substitute. Keeping that family keeps the
    // requested face name, and keeping the shown size keeps the requested
    // size, which the dialog may have rounded to whole points.
    FontChoice chooseFont(const FontRequest& request) override;
};

}  // namespace orv
