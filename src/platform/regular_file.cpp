#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/codepage.h"
#include "text/translate.h"

namespace orv {

// Appends what the descriptor gives, at most limit bytes in all, up to its
// end; the system's error number when a read fails, else 0.
int readUpTo(int descriptor, std::size_t limit, std::string& content) {
    char buffer[65536];
    for (std::size_t left = limit; left > 0;) {
        const ssize_t got = ::read(descriptor, buffer, std::min(left, sizeof buffer));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        left -= static_cast<std::size_t>(got);
    }
    return 0;
}

// The system's reason in the program's language.
std::string systemReason(int error) {
    switch (error) {
        case ENOENT: return tr(u8"Der Ordner oder die Datei existiert nicht.");
        case EACCES:
        case EPERM: return tr(u8"Der Zugriff wurde verweigert.");
        case ENOSPC:
        case EDQUOT: return tr(u8"Auf dem Datenträger ist kein Platz mehr.");
        case EROFS: return tr(u8"Der Datenträger ist schreibgeschützt.");
        case EISDIR: return tr(u8"Unter diesem Namen gibt es einen Ordner.");
        case ENOTDIR: return tr(u8"Ein Teil des Pfades ist kein Ordner.");
        case EFBIG: return tr(u8"Die Datei wird zu groß.");
        case ENAMETOOLONG: return tr(u8"Der Name ist zu lang.");
        case ELOOP: return tr(u8"Die symbolischen Verknüpfungen des Namens führen im Kreis.");
        case EIO: return tr(u8"Der Datenträger meldet einen Ein- oder Ausgabefehler.");
        default: {
            const std::string system = utf8ToCp1252(std::strerror(error)).value_or("");
            return tr(u8"Systemfehler ") + std::to_string(error) + (system.empty() ? "" : ": " + system);
        }
    }
}

std::string notRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return systemReason(EISDIR);
    return tr(u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
}

FileContent readRegularFile(const char* native, std::size_t sizeLimit) {
    // A device or pipe is refused before it is opened: opening a pipe waits
    // for a writer, and a device may never end.
    struct stat info {};
    if (::stat(native, &info) != 0) return {std::nullopt, systemReason(errno)};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, notRegularReason(info.st_mode)};
    const int descriptor = ::open(native, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {std::nullopt, systemReason(errno)};
    // The name may have been swapped for something else since.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return {std::nullopt, notRegularReason(info.st_mode)};
    }
    std::string content;
    const int error = readUpTo(descriptor, sizeLimit + 1, content);
    ::close(descriptor);
    if (error != 0) return {std::nullopt, systemReason(error)};
    if (content.size() > sizeLimit) {
        return {std::nullopt,
                tr(u8"Die Datei ist größer als ") + std::to_string(sizeLimit) +
                    tr(u8" Bytes; so große Dateien liest das Programm nicht."),
                true};
    }
    return {std::move(content), {}};
}

}  // namespace orv
