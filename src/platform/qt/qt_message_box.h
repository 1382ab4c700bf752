#pragma once

#include <QString>

#include "platform/prompt_ui.h"

namespace orv {

// Modal. "|" in the text breaks lines; the captions, separated by "|", keep
// their blanks and stand left to right in the order given. Escape and the
// close box answer with "Abbruch", else with "Nein"; a box with neither stays
// open until a button is clicked. Returns the answer counted from 1.
int runMessageBox(MessageIcon icon, const QString& text, int defaultButton, const QString& captions);

// The one-button notice the platform itself gives.
void showNotice(const QString& text);

}  // namespace orv
