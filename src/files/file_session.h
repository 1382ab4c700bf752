#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/ui.h"

// What the loaders and savers of the form, data and article files share:
// the services, the shell's unattended flag, the reserved header line and
// the steps every one of them takes in the same way.

namespace orv {

struct FileSession {
    Ui& ui;
    FileSystem& files;
    // While set, the loaders and savers use the names they hold and show no
    // file dialog; the shell sets it at start-up and for the exit saving.
    const bool& unattendedFileMode;
    // The text of the files' reserved header lines: every reader leaves the
    // last one it read here, every writer writes it into each of them.
    std::string reservedLineScratch{};
    // Refreshes what shows the form, after every form load.
    std::function<void()> formLoaded{};

    // The name a loader reads when no caller gave one: its default file
    // when unattended, else the user's choice (empty when cancelled).
    std::string nameToLoad(const std::string& defaultName, const std::string& proposedName) const;
    // The content of the named file. Nothing when the name is empty, when no
    // such file exists or when it cannot be read; the user is told of the
    // last two. heldName, the loader's current file name, becomes the name
    // when it is empty or does not exist; otherwise the loader sets it when
    // it takes the file over.
    std::optional<std::string> readFileToLoad(std::string& heldName, const std::string& name);
    // Sets heldName to where a saver writes: unattended the bare file name,
    // in the current directory, or empty when there is none; else the
    // user's choice in the file dialog showing the pattern, empty when
    // cancelled.
    void chooseNameToSave(std::string& heldName, const std::string& pattern);
    // Puts the content in place of the named file; false when that failed
    // and the user has been told, the previous file being left as it was.
    bool writeSavedFile(const std::string& name, std::string_view content);

    // A message with the exclamation mark and the one button " Ok ".
    void tell(const std::string& text);
    void tellIncompleteFile(const std::string& name);
};

// The part of a path after its last backslash or slash.
std::string bareFileName(std::string_view path);

}  // namespace orv
