#include "shell/unattended_ui.h"

#include "text/codepage.h"
#include "text/terminal_text.h"

namespace orv {
namespace {

// Program texts are Windows-1252, their "|" a line break; the terminal
// reads UTF-8 and must not take bytes of a file as its own commands.
std::string shown(std::string text) {
    for (char& c : text) {
        if (c == '|') c = '\n';
    }
    return forTerminal(cp1252ToUtf8(text));
}

std::string buttonNumbered(const std::string& buttons, int number) {
    std::size_t start = 0;
    for (int k = 1; k < number; ++k) {
        start = buttons.find('|', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return buttons.substr(start, buttons.find('|', start) - start);
}

}  // namespace

int UnattendedUi::messageBox(MessageIcon, const std::string& text, int defaultButton, const std::string& buttons) {
    int answer = defaultButton;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    report_ << "orvanti: " << shown(text) << "\n  [" << shown(buttonNumbered(buttons, answer)) << "]\n";
    return answer;
}

std::string UnattendedUi::chooseFile(const std::string& directoryAndPattern, const std::string&) {
    if (fileChoices_.empty()) {
        report_ << "orvanti: Dateiauswahl " << shown(directoryAndPattern) << " abgebrochen\n";
        return "";
    }
    std::string chosen = fileChoices_.front();
    fileChoices_.pop_front();
    return chosen;
}

}  // namespace orv
