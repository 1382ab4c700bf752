#include "platform/qt/qt_sound.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <QEventLoop>
#include <QMetaObject>
#include <memory>
#include <thread>
#include <vector>

#include "text/codepage.h"
#include "text/cp1252_literal.h"

namespace orv {

namespace {

constexpr sf_count_t FramesPerWrite = 4096;

std::string cannotPlay(const std::string& path) {
    return "Die Datei " + path + "|kann nicht abgespielt werden.";
}

std::string noSoundOutput(const std::string& path) {
    return cannotPlay(path) + cp1252(u8"|Es ist keine Tonausgabe erreichbar.");
}

// The whole file, then the wait until the server has played it. Without a
// server the connection fails at once.
std::optional<std::string> play(const std::string& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(cp1252ToUtf8(path).c_str(), SFM_READ, &info),
                                                             &sf_close);
    if (!file || info.channels < 1 || static_cast<unsigned>(info.channels) > PA_CHANNELS_MAX || info.samplerate < 1 ||
        static_cast<unsigned>(info.samplerate) > PA_RATE_MAX) {
        return cannotPlay(path);
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(info.samplerate),
                              static_cast<std::uint8_t>(info.channels)};
    int error = 0;
    const std::unique_ptr<pa_simple, void (*)(pa_simple*)> stream(
        pa_simple_new(nullptr, "orvanti", PA_STREAM_PLAYBACK, nullptr, "Wave", &format, nullptr, nullptr, &error),
        &pa_simple_free);
    if (!stream) return noSoundOutput(path);

    std::vector<short> samples(static_cast<std::size_t>(FramesPerWrite * info.channels));
    for (;;) {
        const sf_count_t frames = sf_readf_short(file.get(), samples.data(), FramesPerWrite);
        if (frames <= 0) break;
        const auto bytes = static_cast<std::size_t>(frames * info.channels) * sizeof(short);
        if (pa_simple_write(stream.get(), samples.data(), bytes, &error) < 0) return noSoundOutput(path);
    }
    if (pa_simple_drain(stream.get(), &error) < 0) return noSoundOutput(path);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QtSound::playWave(const std::string& path) {
    QEventLoop loop;
    std::optional<std::string> failure;
    std::thread worker([&] {
        failure = play(path);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Repaints go on; input waits until the sound has finished.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return failure;
}

std::unique_ptr<Sound> createSystemSound() { return std::make_unique<QtSound>(); }

}  // namespace orv
