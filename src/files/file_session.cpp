#include "files/file_session.h"

#include "text/cp1252_literal.h"

namespace orv {

std::string bareFileName(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string FileSession::nameToLoad(const std::string& defaultName, const std::string& proposedName) const {
    return unattendedFileMode ? defaultName : ui.chooseFile("*.*", proposedName);
}

std::optional<std::string> FileSession::readFileToLoad(std::string& heldName, const std::string& name) {
    if (!name.empty() && files.isDirectory(name)) {
        heldName = name;
        tell("Unter dem Namen|" + name + "|gibt es nur einen Ordner, keine Datei.");
        return std::nullopt;
    }
    if (name.empty() || !files.exists(name)) {
        heldName = name;
        if (!name.empty()) tell("Die Datei existiert nicht!");
        return std::nullopt;
    }
    FileContent read = files.readAll(name);
    if (!read.content) tell("Die Datei|" + name + "|konnte nicht gelesen werden:|" + read.failure);
    return std::move(read.content);
}

void FileSession::chooseNameToSave(std::string& heldName, const std::string& pattern) {
    std::string proposal = bareFileName(heldName);
    if (proposal.empty()) proposal = pattern;
    if (unattendedFileMode) {
        heldName = proposal == pattern ? std::string() : proposal;
    } else {
        heldName = ui.chooseFile(pattern, proposal);
    }
}

bool FileSession::writeSavedFile(const std::string& name, std::string_view content) {
    const std::optional<std::string> failure = files.replaceFile(name, content);
    if (!failure) return true;
    tell("Die Datei|" + name + "|konnte nicht gespeichert werden:|" + *failure +
         cp1252(u8"|Eine bisherige Datei dieses Namens bleibt unverändert."));
    return false;
}

void FileSession::tell(const std::string& text) { ui.messageBox(MessageIcon::Exclamation, text, 1, " Ok "); }

void FileSession::tellIncompleteFile(const std::string& name) {
    tell("Die Datei|" + name + cp1252(u8"|ist unvollständig und wurde nicht geladen."));
}

}  // namespace orv
