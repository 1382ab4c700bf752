/*
 * Plays a sound file by decoding it with libsndfile and streaming the samples to a PulseAudio
 * server. Both libraries are opened at run time on the first call of playWave, so the program also
 * starts where they are missing. A worker thread then reads, writes and drains while the calling
 * thread runs an event loop, and playWave returns only when the worker is done. Failures come back
 * as a message text, success as an empty optional.
 */
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_cp1252.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEventLoop>
#include <QMetaObject>
#include <memory>
#include <thread>
#include <vector>

#include "text/codepage.h"
#include "text/translate.h"

namespace orv {

// The functions of the two libraries the player calls.
struct SoundLibraries {
    // unique_ptr calls this only for a handle that is not null, so dlclose never gets a null one.
    struct Closer {
        void operator()(void* library) const { dlclose(library); }
    };
    // The function pointers below are valid only while these two handles stay open.
    std::unique_ptr<void, Closer> decoder;
    std::unique_ptr<void, Closer> server;
    // decltype takes the signatures from the headers without calling the functions, so nothing has
    // to be linked.
    decltype(&sf_open_fd) openDescriptor = nullptr;
    decltype(&sf_readf_short) readFrames = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&pa_simple_new) connect = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) disconnect = nullptr;
};

namespace {

// A frame holds one sample per channel: a full stereo part is 4096 * 2 samples, or 16384 bytes.
constexpr sf_count_t FramesPerWrite = 4096;

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when a library or one of its functions cannot be found.
std::unique_ptr<SoundLibraries> loadLibraries(const std::string& decoder, const std::string& server) {
    auto libraries = std::make_unique<SoundLibraries>();
    // RTLD_NOW binds every symbol here, so an unresolved one fails the load and not a later call.
    libraries->decoder.reset(dlopen(decoder.c_str(), RTLD_NOW | RTLD_LOCAL));
    libraries->server.reset(dlopen(server.c_str(), RTLD_NOW | RTLD_LOCAL));
    void* const d = libraries->decoder.get();
    void* const s = libraries->server.get();
    if (!d || !s) return nullptr;
    SoundLibraries& l = *libraries;
    const bool found = resolve(d, "sf_open_fd", l.openDescriptor) && resolve(d, "sf_readf_short", l.readFrames) &&
                       resolve(d, "sf_close", l.close) && resolve(s, "pa_simple_new", l.connect) &&
                       resolve(s, "pa_simple_write", l.write) && resolve(s, "pa_simple_drain", l.drain) &&
                       resolve(s, "pa_simple_free", l.disconnect);
    // On failure the local struct goes out of scope and closes whatever was opened.
    return found ? std::move(libraries) : nullptr;
}

// The "|" becomes a line break in the message box.
std::string cannotPlay(const std::string& path) {
    return orv::tr(u8"Die Datei ") + path + orv::tr(u8"|kann nicht abgespielt werden.");
}

std::string noSoundOutput(const std::string& path) {
    return cannotPlay(path) + orv::tr(u8"|Es ist keine Tonausgabe erreichbar.");
}

// Only a regular file: a pipe would block the opening, a device never end.
SNDFILE* openRegularFile(const SoundLibraries& l, const std::string& path, SF_INFO& info) {
    // O_NONBLOCK lets the opening of a pipe without a writer return, so that fstat can reject it
    // below.
    const int descriptor = ::open(cp1252ToUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Checks the open descriptor, not the path, so the file tested is the file read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    // SF_TRUE hands the descriptor over: sf_close closes it as well.
    return l.openDescriptor(descriptor, SFM_READ, &info, SF_TRUE);
}

// The whole file, then the wait until the server has played it. Without a
// server the connection fails at once.
std::optional<std::string> play(const SoundLibraries& l, const std::string& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(openRegularFile(l, path, info), l.close);
    // These ranges must be checked before the casts below, since the channel count is narrowed to
    // 8 bits.
    if (!file || info.channels < 1 || static_cast<unsigned>(info.channels) > PA_CHANNELS_MAX || info.samplerate < 1 ||
        static_cast<unsigned>(info.samplerate) > PA_RATE_MAX) {
        return cannotPlay(path);
    }
    // Native-endian 16-bit samples are what sf_readf_short delivers, whatever the file's own
    // encoding.
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(info.samplerate),
                                static_cast<std::uint8_t>(info.channels)};
    int error = 0;
    const std::unique_ptr<pa_simple, void (*)(pa_simple*)> stream(
        l.connect(nullptr, "orvanti", PA_STREAM_PLAYBACK, nullptr, "Wave", &format, nullptr, nullptr, &error),
        l.disconnect);
    if (!stream) return noSoundOutput(path);

    std::vector<short> samples(static_cast<std::size_t>(FramesPerWrite * info.channels));
    for (;;) {
        const sf_count_t frames = l.readFrames(file.get(), samples.data(), FramesPerWrite);
        if (frames <= 0) break;
        // The last part is usually shorter, so the size follows the frames actually read.
        const auto bytes = static_cast<std::size_t>(frames * info.channels) * sizeof(short);
        if (l.write(stream.get(), samples.data(), bytes, &error) < 0) return noSoundOutput(path);
    }
    // Freeing the stream without draining it would cut off what the server has not yet played.
    if (l.drain(stream.get(), &error) < 0) return noSoundOutput(path);
    return std::nullopt;
}

}  // namespace

QtSound::QtSound(std::string decoderLibrary, std::string serverLibrary)
    : decoderLibrary_(std::move(decoderLibrary)), serverLibrary_(std::move(serverLibrary)) {}

QtSound::~QtSound() = default;

std::optional<std::string> QtSound::playWave(const std::string& path) {
    // A failed load is remembered too; later calls report it without searching again.
    if (!loadTried_) {
        loadTried_ = true;
        libraries_ = loadLibraries(decoderLibrary_, serverLibrary_);
    }
    // Without its libraries there is no sound output either.
    if (!libraries_) return noSoundOutput(path);
    const SoundLibraries& libraries = *libraries_;
    QEventLoop loop;
    std::optional<std::string> failure;
    std::thread worker([&] {
        failure = play(libraries, path);
        // Queued, so the quit is handled inside exec even if play ends before the loop starts; a
        // direct call that early would be lost and exec would not return.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Repaints go on; input waits until the sound has finished.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // failure is written by the worker and read only after the join, so it needs no lock.
    worker.join();
    return failure;
}

std::unique_ptr<Sound> createSystemSound() { return std::make_unique<QtSound>(); }

}  // namespace orv
