/*
 * Keeps each font request, then hands out the scripted answers in order and throws when none is
 * left.
 */
#include "fakes/fake_font_dialog.h"

#include "fakes/fake_ui.h"

namespace orv::testing {

FontChoice FakeFontDialog::chooseFont(const FontRequest& request) {
    requests.push_back(request);
    if (answers_.empty()) throw ScriptExhausted("unanswered font dialog");
    const FontChoice answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace orv::testing
