/*
 * Carries out the steps that loading and saving a model file have in common and tells the user
 * when one fails. A load reads the content and notes the file's identity; the loader then either
 * takes it over, which ties the model to that path, or refuses it. A save settles the path, checks
 * the lines, the guard and the file on the disk, and only then replaces it. Origins and the
 * refused files are compared by whole path, so paths go through wholePath before they are stored
 * or looked up.
 */
#include "files/file_session.h"

#include <filesystem>

#include "text/codepage.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// The numbers are the places of the buttons in "Ja|Nein".
enum ConfirmAnswer : int { Yes = 1, No = 2 };

// Why the lines must not become the file: a value that would shift the lines
// after it, or more than a load reads again.
std::optional<std::string> reasonNotToWrite(const ValueLines& lines, const SaveKind& kind) {
    // Line numbers start at 1; 0 means that no value holds a line break.
    if (const int line = lines.firstBrokenLine(); line != 0) {
        const std::string place = kind.placeOfLine ? kind.placeOfLine(line) : tr(u8"Zeile ") + formatNumber(line);
        return tr(u8"der Wert in ") + place +
               tr(u8"|enthält einen Zeilenumbruch und würde die folgenden Zeilen verschieben.");
    }
    // The same limit is the default of readFileToLoad, so a larger file could be written but not
    // loaded again. A text of exactly the limit still passes.
    if (lines.text().size() > LoadedFileSizeLimit) {
        return tr(u8"sie würde größer als ") + std::to_string(LoadedFileSizeLimit) +
               tr(u8" Bytes;|so große Dateien liest das Programm nicht.");
    }
    return std::nullopt;
}

}  // namespace

std::string bareFileName(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string withExtensionOfPattern(const std::string& name, std::string_view pattern) {
    const std::string bareName = bareFileName(name);
    // Only the bare name is searched for a dot, so one in a folder name does not count:
    // "/a.b/kunden" with "*.frm" becomes "/a.b/kunden.frm", and "kunden.alt" stays.
    if (bareName.empty() || bareName.find('.') != std::string::npos || !pattern.starts_with("*.")) return name;
    return name + std::string(pattern.substr(1));
}

std::string nameInItsFolder(const std::string& name, const FileOrigin& origin) {
    const std::string cameFrom = nameInFolder(origin.path);
    const std::string bareName = bareFileName(name);
    // For the path "/daten/alt\kunden.frm" the name in the folder is "alt\kunden.frm". When the
    // model is called "kunden.frm" the bare names agree and the full "alt\kunden.frm" is returned,
    // so the save hits the same file and makes no second one.
    return bareFileName(cameFrom) == bareName ? cameFrom : bareName;
}

std::string FileSession::wholePath(const std::string& name) const {
    std::string path = name;
    if (path.empty() || path.front() != '/') {
        const std::string folder = files.currentDirectory();
        path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
    }
    // Works on the text alone, without looking at the disk. "/a/b/../x.frm" becomes "/a/x.frm", so
    // that both spellings find the same entry among the refused files.
    return std::filesystem::path(path).lexically_normal().string();
}

std::string FileSession::folderToSaveIn(const HeldFile& held) const {
    if (!held.origin.path.empty()) return folderOfPath(held.origin.path);
    return startFolder.empty() ? files.currentDirectory() : startFolder;
}

std::string FileSession::nameToLoad(const FileRequest& request, const std::string& proposedName) const {
    return request.name() ? *request.name() : ui.chooseFile(FileDialogMode::Open, "*.*", proposedName);
}

// HeldFile carries references, so writing to held changes the model's own name and origin although
// it is passed by value.
FileSession::Loaded FileSession::readFileToLoad(HeldFile held, const std::string& name, std::size_t sizeLimit) {
    if (name.empty()) return Loaded{{}, {}, LoadOutcome::Cancelled};
    if (files.isDirectory(name)) {
        held.name = name;
        held.origin = FileOrigin{wholePath(name), std::nullopt};
        tell(tr(u8"Unter dem Namen|") + name + tr(u8"|gibt es nur einen Ordner, keine Datei."));
        return Loaded{{}, {}, LoadOutcome::NotFound};
    }
    if (!files.exists(name)) {
        held.name = name;
        // The origin has a path but no identity. If a file has appeared there by the next save,
        // mayOverwrite sees the difference and asks.
        held.origin = FileOrigin{wholePath(name), std::nullopt};
        tell(tr(u8"Die Datei existiert nicht!"));
        return Loaded{{}, {}, LoadOutcome::NotFound};
    }
    // The identity before the reading: a change while it reads makes the
    // next save ask rather than miss it.
    FileOrigin origin{wholePath(name), files.identityOf(name)};
    FileContent read = files.readAll(name, sizeLimit);
    if (!read.content) {
        tell(tr(u8"Die Datei|") + name + tr(u8"|konnte nicht gelesen werden:|") + read.failure);
        // The model keeps its old name and origin; only the path is remembered, so that a later
        // save onto it asks first.
        refusedFiles[origin.path] = LoadGap::Refused;
        return Loaded{{}, {}, LoadOutcome::Refused};
    }
    return Loaded{std::move(*read.content), std::move(origin), LoadOutcome::Loaded};
}

// Belongs between readFileToLoad and the parsing of the lines. Content without the mark is left
// untouched and taken to be Windows-1252; converted content no longer has the mark.
bool FileSession::readAsWindows1252(Loaded& file, const std::string& name) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!file.content.starts_with(ByteOrderMark)) return true;
    std::optional<std::string> text = utf8ToCp1252(std::string_view(file.content).substr(ByteOrderMark.size()));
    if (!text) {
        tell(tr(u8"Die Datei|") + name +
             tr(u8"|ist in UTF-8 geschrieben und enthält Zeichen, die das Programm nicht darstellen kann.|") +
             tr(u8"Sie wurde nicht geladen."));
        refusedFiles[file.origin.path] = LoadGap::Refused;
        return false;
    }
    file.content = std::move(*text);
    return true;
}

void FileSession::takeOver(HeldFile held, const std::string& name, FileOrigin origin) {
    // The path must be used before the origin is moved from in the last step.
    refusedFiles.erase(origin.path);
    held.name = name;
    held.origin = std::move(origin);
}

void FileSession::refuse(const std::string& name) {
    tellIncompleteFile(name);
    refusedFiles[wholePath(name)] = LoadGap::Refused;
}

// Call it after takeOver, which erases the entry for the same path.
void FileSession::tookInPart(const std::string& path) { refusedFiles[path] = LoadGap::InPart; }

SaveOutcome FileSession::save(HeldFile held, const SaveKind& kind, const SaveTarget& target, const ValueLines& lines) {
    const std::string bareName = bareFileName(held.name);
    // A model whose name is just the dialog's pattern, such as "*.frm", counts as having no name.
    const bool named = !bareName.empty() && bareName != kind.pattern;
    std::string name;
    std::string path;
    // Back where the file came from, whatever folder is current now.
    const std::string folder = folderToSaveIn(held);
    if (target.kind() == SaveTarget::Kind::Named) {
        name = target.name();
        path = wholePath(name);
    } else if (target.kind() == SaveTarget::Kind::HeldName && named) {
        name = bareName;
        // The path may keep backslashes that belong to the file's name on the disk, while the
        // shown name is the bare one.
        path = wholePath(folder + "/" + nameInItsFolder(held.name, held.origin));
    } else {
        const bool heldName = target.kind() == SaveTarget::Kind::HeldName;
        if (heldName && !kind.holdsData) return SaveOutcome::Done;
        // A model without a name gets the default name proposed when its held name was asked for,
        // and the pattern when the user asked for the dialog.
        const std::string proposal = named ? bareName : heldName ? kind.defaultName : kind.pattern;
        name = ui.chooseFile(FileDialogMode::Save, folder + "/" + kind.pattern, proposal);
        if (name.empty()) return SaveOutcome::Cancelled;
        name = withExtensionOfPattern(name, kind.pattern);
        path = wholePath(name);
    }
    // Checked before the overwrite question, so the user is not asked about a save that cannot
    // take place.
    if (const std::optional<std::string> reason = reasonNotToWrite(lines, kind)) {
        tell(tr(u8"Die Datei|") + name + tr(u8"|wird nicht gespeichert: ") + *reason +
             tr(u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
        return SaveOutcome::Failed;
    }
    // The model's own file is saved back whatever else reads it.
    if (path != held.origin.path && refusedAsInput(name, path, kind.file)) return SaveOutcome::Failed;
    // A declined overwrite is a cancelled save: the name stays.
    if (!mayOverwrite(path, held.origin)) return SaveOutcome::Cancelled;
    // From here the model has the new name, even if the write below fails; the origin changes only
    // when the write succeeds.
    held.name = name;
    return replaceWith(path, lines.text(), held.origin, name) ? SaveOutcome::Done : SaveOutcome::Failed;
}

bool FileSession::mayOverwrite(const std::string& target, const FileOrigin& origin) {
    // Comes before the comparison of identities: an unchanged file still needs the question when
    // the model does not hold all of it. A "Ja" leaves the entry in place until replaceWith has
    // written the file.
    if (const auto refused = refusedFiles.find(target); refused != refusedFiles.end()) {
        const std::string taken = refused->second == LoadGap::Refused ? tr(u8"nicht") : tr(u8"nur zum Teil");
        return confirm(tr(u8"Die Datei ") + target + tr(u8"|wurde beim Laden ") + taken +
                       tr(u8" übernommen.|Trotzdem überschreiben?"));
    }
    // A model without a file is checked against the default files missing at the start, one with a
    // file against its own path. Other targets have no earlier state to compare with and pass
    // without a question here.
    const bool seenBefore = origin.path.empty() ? absentAtStart.count(target) != 0 : origin.path == target;
    if (!seenBefore) return true;
    const std::optional<FileIdentity> now = files.identityOf(target);
    // A file that is gone has nothing to lose. An existing one passes only with the identity noted
    // at the last load or save; for a file that was absent then, no identity was noted, so the
    // question comes.
    return !now || now == origin.identity ||
           confirm(tr(u8"Die Datei ") + target + tr(u8"|wurde seit dem Laden verändert.|Trotzdem überschreiben?"));
}

bool FileSession::refusedAsInput(const std::string& name, const std::string& target, SavedFile kind) {
    const std::optional<std::string> input = saveGuard ? saveGuard(target, kind) : std::nullopt;
    if (!input) return false;
    tell(tr(u8"Die Datei|") + name + tr(u8"|wird nicht gespeichert: ") + tr(u8"sie ist zugleich die Eingabe ") +
         *input + "." + tr(u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
    return true;
}

bool FileSession::replaceWith(const std::string& target, std::string_view content, FileOrigin& origin,
                              const std::string& shownName) {
    if (const std::optional<std::string> failure = files.replaceFile(target, content)) {
        tell(tr(u8"Die Datei|") + shownName + tr(u8"|konnte nicht gespeichert werden:|") + *failure +
             tr(u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
        return false;
    }
    // The file now holds what the model holds, so the earlier refusal no longer applies.
    refusedFiles.erase(target);
    // The identity is read again after the write; with the old one the next save would take the
    // program's own change for someone else's.
    origin = FileOrigin{target, files.identityOf(target)};
    return true;
}

void FileSession::tell(const std::string& text) { ui.messageBox(MessageIcon::Exclamation, text, 1, tr(u8" Ok ")); }

bool FileSession::confirm(const std::string& text) {
    // Only the result for "Ja" counts as consent; whatever else the box returns is a no.
    return ui.messageBox(MessageIcon::Question, text, No, tr(u8"Ja|Nein")) == Yes;
}

void FileSession::tellIncompleteFile(const std::string& name) {
    tell(tr(u8"Die Datei|") + name + tr(u8"|ist unvollständig und wurde nicht geladen."));
}

}  // namespace orv
