#pragma once

#include <string>

// The modal questions: message boxes and the file dialog.
// Every text crossing this interface is a Windows-1252 byte string;
// conversion happens behind it.

namespace orv {

// A file dialog opens an existing file or names one to write.
enum class FileDialogMode { Open, Save };

enum class MessageIcon : int { Exclamation = 1, Question = 2, Stop = 3, Information = 4 };

class PromptUi {
public:
    virtual ~PromptUi() = default;

    // Modal message box: "|" breaks lines, captions separated by "|" keep
    // their blanks and stand left to right. Esc and the close box answer
    // with "Abbruch", else with "Nein", and do nothing in a box with neither.
    // Returns the button counted from 1.
    virtual int messageBox(MessageIcon icon, const std::string& text, int defaultButton,
                           const std::string& buttons) = 0;
    // The file dialog "Fileselect": directory and pattern, a proposed name.
    // A load opens an existing file and offers the proposed name's pattern
    // ("*.dat") as its filter; a save names the file, proposing the name.
    // Returns the full path or the empty text when cancelled; afterwards the
    // current directory is the chosen file's directory.
    virtual std::string chooseFile(FileDialogMode mode, const std::string& directoryAndPattern,
                                   const std::string& proposedName) = 0;
};

}  // namespace orv
