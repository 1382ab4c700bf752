#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/interrupted_writes.h"
#include "platform/regular_file.h"
#include "platform/settings_file.h"
#include "text/codepage.h"
#include "text/translate.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// How the program's text files end their lines.
constexpr std::string_view LineEnd = "\r\n";

fs::path nativePath(const std::string& path) { return fs::path(cp1252ToUtf8(path)); }

std::string programText(const std::string& native) { return utf8ToCp1252(native).value_or(native); }

// True when the file's last byte of the size is not a line feed: whatever
// comes after it would join its last line.
bool endsInsideALine(const fs::path& native, off_t size) {
    if (size == 0) return false;
    const int descriptor = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return false;
    char last = '\n';
    const bool read = ::pread(descriptor, &last, 1, size - 1) == 1;
    ::close(descriptor);
    return read && last != '\n';
}

// True when the user's permissions forbid writing the existing file.
bool mayNotWrite(const fs::path& native) {
    if (::faccessat(AT_FDCWD, native.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file gets the permissions any program's new file gets here.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename itself is only durable once the folder is on the disk too.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// How many symbolic links in a row a save follows, as the system does.
constexpr int MostLinksFollowed = 40;
// The temporary file of a save: a point, the target's name, the program's
// own mark and the six characters mkostemp puts in place of the X. The mark
// keeps the user's own hidden files of a like name out of the clean-up.
constexpr char TemporaryMark[] = ".orvanti-";
constexpr char TemporaryRandom[] = "XXXXXX";
constexpr std::size_t TemporaryRandomLength = sizeof TemporaryRandom - 1;

// The file a save replaces: where the symbolic links of the last part of
// the name lead, so the link stays a link and the real file gets the new
// content. A link that leads nowhere is followed to where it points.
fs::path realTarget(fs::path target) {
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) break;
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// A name that fits the folder gives a temporary's name that fits too: a long
// name is cut, the mark and the random part kept whole.
std::string temporaryPrefix(const fs::path& target) {
    constexpr std::size_t Room = NAME_MAX - 1 - (sizeof TemporaryMark - 1) - TemporaryRandomLength;
    return "." + target.filename().native().substr(0, Room) + TemporaryMark;
}

bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + TemporaryRandomLength || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A save holds a lock on its temporary file while it writes; one whose lock
// can be taken was left by a save that died, and goes.
void removeStaleTemporaries(const fs::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(target), error), end; !error && entry != end; entry.increment(error)) {
        if (!isTemporaryOf(entry->path().filename().native(), prefix)) continue;
        const int descriptor = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(entry->path().c_str());
        ::close(descriptor);
    }
}

// How often a replacement makes a new temporary file when the one it made
// was taken away before it held the lock.
constexpr int TemporaryAttempts = 3;

// A new temporary file of the pattern, locked until the file is in its
// place; the pattern becomes its name. A replacement of the same target that
// begins at the same moment may take it for a stale one before the lock is
// held: then another one is made.
int lockedTemporary(std::string& temporary) {
    const std::string pattern = temporary;
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        temporary = pattern;
        const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (descriptor < 0) return descriptor;
        const bool locked = ::flock(descriptor, LOCK_EX) == 0;
        struct stat status {};
        const bool named = ::fstat(descriptor, &status) == 0 && status.st_nlink > 0;
        if (locked && named) return descriptor;
        if (named) ::unlink(temporary.c_str());
        ::close(descriptor);
    }
    errno = EAGAIN;
    return -1;
}

// Byte case folding of Windows-1252: the Latin letters and the accented
// capitals, as a file system that ignores case folds them.
unsigned char foldCase(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 32);
    return byte;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(a[i])) != foldCase(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Holds a folder locked while it lives: programs that keep a setting at the
// same moment take turns, as each writes back the whole settings file it
// read and would drop what another wrote in between.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0) return;
        int result = 0;
        do {
            result = ::flock(descriptor_, LOCK_EX);
        } while (result != 0 && errno == EINTR);
    }
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

PosixFileSystem::PosixFileSystem() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<FileIdentity> PosixFileSystem::identityOf(const std::string& path) const {
    struct stat status {};
    if (::stat(nativePath(path).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                        static_cast<std::uint64_t>(status.st_ino), static_cast<std::uint64_t>(status.st_dev)};
}

bool PosixFileSystem::exists(const std::string& path) const {
    std::error_code error;
    const fs::file_status status = fs::status(nativePath(path), error);
    return fs::exists(status) && !fs::is_directory(status);
}

FileContent PosixFileSystem::readAll(const std::string& path, std::size_t sizeLimit) const {
    return readRegularFile(nativePath(path).c_str(), sizeLimit);
}

FileContent PosixFileSystem::readPart(const std::string& path, std::uint64_t offset, std::size_t length) const {
    // Without O_NONBLOCK a named pipe would hold the open until a writer comes.
    const int descriptor = ::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return {std::nullopt, systemReason(errno)};
    // A device such as /dev/zero would never end.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return {std::nullopt, notRegularReason(info.st_mode)};
    }
    std::string content;
    int error = ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
    if (error == 0) error = readUpTo(descriptor, length, content);
    ::close(descriptor);
    if (error != 0) return {std::nullopt, systemReason(error)};
    return {std::move(content), {}};
}

std::optional<std::string> PosixFileSystem::replaceFile(const std::string& path, std::string_view content) {
    FileReplacement replacement(path);
    replacement.write(content);
    return replacement.commit();
}

FileReplacement::FileReplacement(const std::string& path) : target_(realTarget(nativePath(path))) {
    // The replacement keeps the permissions of the file it replaces; one
    // that nobody may write stays as it is. The name as given is asked
    // first: the links of /dev/stdout end in a pipe that has no folder.
    struct stat previous {};
    const bool replacesFile =
        ::stat(nativePath(path).c_str(), &previous) == 0 || ::stat(target_.c_str(), &previous) == 0;
    // A device, pipe or folder of that name is neither written nor replaced
    // by a file: the new file would take the place of /dev/full.
    if (replacesFile && !S_ISREG(previous.st_mode)) {
        failure_ = notRegularReason(previous.st_mode);
        return;
    }
    // The rename needs only the folder's permission: whether this user may
    // write the file itself is asked too. The mode bits stay for root.
    if (replacesFile && ((previous.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || mayNotWrite(target_))) {
        failure_ = tr(u8"Die Datei ist schreibgeschützt.");
        return;
    }
    // What a replacement that died left of this target goes before the new
    // one takes room on the disk, whether or not this one gets to its end.
    removeStaleTemporaries(target_);
    std::string temporary = (folderOf(target_) / (temporaryPrefix(target_) + TemporaryRandom)).native();
    descriptor_ = lockedTemporary(temporary);
    if (descriptor_ < 0) {
        failure_ = systemReason(errno);
        return;
    }
    temporary_ = std::move(temporary);
    noteTemporary(temporary_);
    ::fchmod(descriptor_, replacesFile ? (previous.st_mode & 07777) : newFileMode());
}

FileReplacement::~FileReplacement() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
    forgetTemporary(temporary_);
}

void FileReplacement::write(std::string_view part) {
    if (failure_) return;
    if (!writeAll(descriptor_, part)) failure_ = systemReason(errno);
}

std::optional<std::string> FileReplacement::commit() {
    if (failure_) return failure_;
    // Every byte is on the disk once fsync succeeded.
    if (::fsync(descriptor_) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failure_ = systemReason(errno);
        return failure_;
    }
    forgetTemporary(temporary_);
    ::close(descriptor_);
    descriptor_ = -1;
    syncFolder(folderOf(target_));
    return std::nullopt;
}

std::optional<std::string> PosixFileSystem::appendToFile(const std::string& path, std::string_view content) {
    const fs::path native = nativePath(path);
    // Only a regular file takes entries; a named pipe would hold the open
    // until a reader comes, so none is waited for.
    struct stat before {};
    if (::stat(native.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return notRegularReason(before.st_mode);
    const int descriptor =
        ::open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (descriptor < 0) return systemReason(errno);
    if (::fstat(descriptor, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(descriptor);
        return notRegularReason(before.st_mode);
    }
    bool written = endsInsideALine(native, before.st_size)
                       ? writeAll(descriptor, std::string(LineEnd) + std::string(content))
                       : writeAll(descriptor, content);
    int error = errno;
    // A part of the entry would join the next one: the file goes back to
    // its old length.
    if (!written) (void)::ftruncate(descriptor, before.st_size);
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return systemReason(error);
    return std::nullopt;
}

std::string PosixFileSystem::currentDirectory() const {
    std::error_code error;
    return programText(fs::current_path(error).native());
}

std::optional<std::string> PosixFileSystem::findIgnoringCase(const std::string& path) const {
    if (exists(path)) return path;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    std::string found = path.front() == '/' || path.front() == '\\' ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // A folder on the way, a file at the end.
        const auto fits = [&](const std::string& candidate) {
            return last ? exists(candidate) : isDirectory(candidate);
        };
        std::optional<std::string> name;
        if (fits(found + parts[i])) {
            name = parts[i];
        } else {
            // Of several names that match, the first in byte order, so the
            // choice does not depend on the order in which the folder lists them.
            std::error_code error;
            for (fs::directory_iterator entry(found.empty() ? fs::path(".") : nativePath(found), error), end;
                 !error && entry != end; entry.increment(error)) {
                const std::optional<std::string> entryName = utf8ToCp1252(entry->path().filename().native());
                if (!entryName || !equalIgnoringCase(*entryName, parts[i]) || !fits(found + *entryName)) continue;
                if (!name || *entryName < *name) name = entryName;
            }
        }
        if (!name) return std::nullopt;
        found += *name;
        if (!last) found += '/';
    }
    return found;
}

bool PosixFileSystem::setCurrentDirectory(const std::string& path) {
    std::error_code error;
    fs::current_path(nativePath(path), error);
    return !error;
}

bool PosixFileSystem::isDirectory(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(nativePath(path), error);
}

std::optional<std::vector<DirectoryEntry>> PosixFileSystem::listDirectory(const std::string& path) const {
    std::error_code error;
    fs::directory_iterator entries(nativePath(path.empty() ? std::string(".") : path), error);
    if (error) return std::nullopt;
    std::vector<DirectoryEntry> listing;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::error_code kindError;
        // Names starting with a point are this system's hidden entries.
        const std::optional<std::string> held = utf8ToCp1252(name);
        listing.push_back({held.value_or(name), entry.is_directory(kindError), name.front() == '.', !held});
    }
    std::sort(listing.begin(), listing.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return listing;
}

std::optional<std::string> PosixFileSystem::driveFolder(char drive) const {
    const std::string key(1, drive);
    if (const char* overridden = std::getenv(("ORVANTI_DRIVE_" + key).c_str()); overridden && *overridden) {
        return programText(overridden);
    }
    const std::optional<std::string> folder = settingOf("drives", key);
    if (!folder) return std::nullopt;
    return programText(*folder);
}

std::optional<std::string> PosixFileSystem::setting(const std::string& group, const std::string& key) const {
    const std::optional<std::string> value = settingOf(cp1252ToUtf8(group), cp1252ToUtf8(key));
    if (!value) return std::nullopt;
    return programText(*value);
}

std::optional<std::string> PosixFileSystem::storeSetting(const std::string& group, const std::string& key,
                                                         const std::optional<std::string>& value) {
    const std::optional<std::string> path = settingsFilePath();
    if (!path) return tr(u8"Es gibt keinen Ordner für die Einstellungen.");
    std::error_code error;
    const fs::path folder = fs::path(*path).parent_path();
    fs::create_directories(folder, error);
    if (error) return systemReason(error.value());
    const FolderLock lock(folder);
    std::string content;
    if (fs::exists(fs::symlink_status(*path, error))) {
        FileContent file = readRegularFile(path->c_str(), SettingsFileSizeLimit);
        if (!file.content) return file.failure;
        content = std::move(*file.content);
    }
    const std::optional<std::string> utf8Value = value ? std::optional(cp1252ToUtf8(*value)) : std::nullopt;
    return replaceFile(programText(*path), withSetting(content, cp1252ToUtf8(group), cp1252ToUtf8(key), utf8Value));
}

}  // namespace orv
