#include "shell/unattended_ui.h"

#include "text/codepage.h"

namespace orv {
namespace {

// Program texts are Windows-1252; the terminal reads UTF-8.
std::string forTerminal(std::string text) {
    for (char& c : text) {
        if (c == '|') c = '\n';
    }
    return cp1252ToUtf8(text);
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
    report_ << "orvanti: " << forTerminal(text) << "\n  [" << forTerminal(buttonNumbered(buttons, answer)) << "]\n";
    return answer;
}

std::string UnattendedUi::chooseFile(const std::string& directoryAndPattern, const std::string&) {
    if (fileChoices_.empty()) {
        report_ << "orvanti: Dateiauswahl " << forTerminal(directoryAndPattern) << " abgebrochen\n";
        return "";
    }
    std::string chosen = fileChoices_.front();
    fileChoices_.pop_front();
    return chosen;
}

}  // namespace orv
