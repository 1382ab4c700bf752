#pragma once

#include <deque>
#include <vector>

#include "platform/font_dialog.h"

// The font dialog answered from a queue; every request is kept.

namespace orv::testing {

class FakeFontDialog : public FontDialog {
public:
    void answer(const FontChoice& choice) { answers_.push_back(choice); }
    void answerCancel() { answers_.push_back(FontChoice{}); }

    std::vector<FontRequest> requests;

    FontChoice chooseFont(const FontRequest& request) override;

private:
    std::deque<FontChoice> answers_;
};

}  // namespace orv::testing
