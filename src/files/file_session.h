#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "files/file_origin.h"
#include "files/value_lines.h"
#include "platform/file_system.h"
#include "platform/prompt_ui.h"

// What the loaders and savers of the form, data and article files share:
// the services, the reserved header line, the files refused at load, the
// requests that say which file they read or write, and the steps every one
// of them takes in the same way.

namespace orv {

// How a save ended: written, or with nothing to write; failed, the user
// having been told; or cancelled by the user, in a file dialog or a question.
enum class SaveOutcome { Done, Failed, Cancelled };

// How a load ended: the whole file taken; a part of it taken, the user told
// what was left out; refused, the model as it was and the user told why (the
// file could not be read, was not whole or not in a code the program reads);
// no such file, the user told; or cancelled by the user in the file dialog.
enum class LoadOutcome { Loaded, LoadedInPart, Refused, NotFound, Cancelled };

// The model holds what was read of the file: all of it or a part.
constexpr bool wasLoaded(LoadOutcome outcome) {
    return outcome == LoadOutcome::Loaded || outcome == LoadOutcome::LoadedInPart;
}

// What a loader left of a file it did not take whole.
enum class LoadGap { Refused, InPart };

// What a save writes: one of the model files, or the records' CSV export.
enum class SavedFile { Form, Data, Articles, Csv };

// The file the program holds or reads (the journal, a picture the form
// shows, a model file of another kind) that a save of the kind would replace
// at the whole path; nothing when the save may replace what is there.
using SaveGuard = std::function<std::optional<std::string>(const std::string& path, SavedFile kind)>;

// A model's file: its name as the program shows it and where it lives.
struct HeldFile {
    std::string& name;
    FileOrigin& origin;
};

// What a saver needs to know besides the file: the file dialog's pattern,
// the name it proposes when the model has none, whether the model holds
// anything the user could lose, and how to name the place of a line of the
// file to the user ("Zeile" and its number when there is no better name).
struct SaveKind {
    SavedFile file;
    const char* pattern;
    const char* defaultName;
    bool holdsData;
    std::string (*placeOfLine)(int line);
};

// Which file a loader reads: one the program names (a default file at the
// start, a file named on the command line, the form a data file brings
// along), or the one the user chooses in the file dialog.
class FileRequest {
public:
    static FileRequest named(std::string name) { return FileRequest(std::move(name)); }
    static FileRequest askUser() { return FileRequest(std::nullopt); }

    // The name to read; none when the user chooses.
    const std::optional<std::string>& name() const { return name_; }

private:
    explicit FileRequest(std::optional<std::string> name) : name_(std::move(name)) {}
    std::optional<std::string> name_;
};

// Where a saver writes.
class SaveTarget {
public:
    enum class Kind { HeldName, AskUser, Named };

    // The held file's bare name in the folder it came from, with no file
    // dialog, as the files are saved at the end of a run. A model without a
    // name is skipped when it holds nothing the user could lose; one that
    // holds something asks for a name, "default" and its kind proposed.
    static SaveTarget heldName() { return SaveTarget(Kind::HeldName, {}); }
    // The file dialog, its bare name proposed (the kind's pattern for a
    // model without a name).
    static SaveTarget askUser() { return SaveTarget(Kind::AskUser, {}); }
    // The file of the name, with no file dialog; the model takes the name.
    static SaveTarget named(std::string name) { return SaveTarget(Kind::Named, std::move(name)); }

    Kind kind() const { return kind_; }
    // The name of a Named target; empty for the others.
    const std::string& name() const { return name_; }

private:
    SaveTarget(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    Kind kind_;
    std::string name_;
};

// More than any form, data or article file holds: 69 slots or 1000 records
// of texts of 254 characters stay below a tenth of it.
constexpr std::size_t LoadedFileSizeLimit = 16 << 20;

struct FileSession {
    PromptUi& ui;
    FileSystem& files;
    // The text of the files' reserved header lines: every reader leaves the
    // last one it read here, every writer writes it into each of them.
    std::string reservedLineScratch{};
    // Refreshes what shows the form, after every form load.
    std::function<void()> formLoaded{};
    // Whole paths of files a loader refused or took only in part: none is
    // overwritten without the user's word.
    std::map<std::string, LoadGap> refusedFiles{};
    // The folder the default files were looked for in at the start: a model
    // that never had a file saves there, wherever the current folder has
    // moved since. Empty before the start: the current folder.
    std::string startFolder{};
    // Whole paths of the default files that did not exist at the start: one
    // that exists at a save has appeared since, saved by someone else.
    std::set<std::string> absentAtStart{};
    // Keeps a save off the files the program holds or reads; none: no check.
    SaveGuard saveGuard{};

    // The name a loader reads: the one asked for, else the user's choice in
    // the file dialog, which proposes the name (empty when cancelled).
    std::string nameToLoad(const FileRequest& request, const std::string& proposedName) const;

    // The file a loader reads, or why there is none.
    struct Loaded {
        std::string content;
        FileOrigin origin;
        // Loaded when the content was read; else Cancelled for an empty
        // name, NotFound when no such file exists, Refused when it cannot be
        // read.
        LoadOutcome outcome = LoadOutcome::Loaded;
    };
    // The content of the named file. The user is told when no such file
    // exists or when it cannot be read. The held file becomes the name when
    // no such file exists; otherwise the loader takes it over with takeOver.
    // A file larger than sizeLimit is not read.
    [[nodiscard]] Loaded readFileToLoad(HeldFile held, const std::string& name,
                                        std::size_t sizeLimit = LoadedFileSizeLimit);
    // The text of a file of lines in Windows-1252. One that starts with a
    // UTF-8 byte order mark was written as UTF-8: it is converted. False, the
    // user told and the file refused, when it holds bytes that are not UTF-8
    // or characters that Windows-1252 cannot hold.
    [[nodiscard]] bool readAsWindows1252(Loaded& file, const std::string& name);
    // The loader took the file's content over.
    void takeOver(HeldFile held, const std::string& name, FileOrigin origin);
    // The loader refused the file's content; the user is told.
    void refuse(const std::string& name);
    // The loader took only a part of the file of the whole path, the user
    // having been told which: the rest would be lost by an overwrite.
    void tookInPart(const std::string& path);

    // Writes the lines where the target says (SaveTarget); a file dialog
    // opens in the folder of the held file, or the start folder for a model
    // that never had one. A cancelled dialog changes nothing.
    [[nodiscard]] SaveOutcome save(HeldFile held, const SaveKind& kind, const SaveTarget& target,
                                   const ValueLines& lines);

    // True when the file of the whole path may be replaced: it was neither
    // refused nor taken in part at load and is as the origin saw it (a
    // default file absent at the start still absent), or the user said "Ja".
    [[nodiscard]] bool mayOverwrite(const std::string& target, const FileOrigin& origin);
    // True, the user told and nothing written, when the save of the kind
    // would replace a file the program holds or reads (saveGuard).
    [[nodiscard]] bool refusedAsInput(const std::string& name, const std::string& target, SavedFile kind);
    // Replaces the file; the origin follows it. False when that failed and
    // the user has been told.
    [[nodiscard]] bool replaceWith(const std::string& target, std::string_view content, FileOrigin& origin,
                                   const std::string& shownName);

    // The whole path of a name, relative names taken from the current
    // directory.
    std::string wholePath(const std::string& name) const;
    // The folder a save of the held file goes to: the one its file came
    // from, else the start folder.
    std::string folderToSaveIn(const HeldFile& held) const;

    // A message with the exclamation mark and the one button " Ok ".
    void tell(const std::string& text);
    void tellIncompleteFile(const std::string& name);
    // "Ja|Nein" with "Nein" the default; true on "Ja".
    bool confirm(const std::string& text);
};

// The part of a path after its last backslash or slash.
std::string bareFileName(std::string_view path);
// A name chosen without extension gets the extension of the file dialog's
// pattern ("*.frm": ".frm"), so that a load with that pattern lists the file;
// a name with any extension is kept.
std::string withExtensionOfPattern(const std::string& name, std::string_view pattern);
// The name of a model's file in the folder it came from: the name the file
// has there when it is the file of the model's name, whatever backslashes
// that holds; else the bare name.
std::string nameInItsFolder(const std::string& name, const FileOrigin& origin);

}  // namespace orv
