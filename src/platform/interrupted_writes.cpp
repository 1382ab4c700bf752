#include "platform/interrupted_writes.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

namespace orv {
namespace {

// More than a run writes at once: the output, or the files of a save.
constexpr std::size_t MostTemporaries = 8;
constexpr std::size_t LongestPath = 4096;

// A path in storage that the signal handler may read: it is whole before
// the slot is marked used, and the mark is cleared before it changes.
struct Slot {
    std::atomic<bool> used{false};
    std::array<char, LongestPath> path{};
};
static_assert(std::atomic<bool>::is_always_lock_free);

std::array<Slot, MostTemporaries> slots;
std::mutex slotsTaken;

constexpr std::array<int, 3> EndingSignals{SIGINT, SIGTERM, SIGHUP};

// Only what is safe in a signal handler: unlink, then the signal again
// with its default action, so the program ends as it would have. Declared
// first: clang takes a function of C linkage for one seen from outside.
extern "C" void removeTemporariesAndEnd(int signal);
extern "C" void removeTemporariesAndEnd(int signal) {
    for (Slot& slot : slots) {
        if (slot.used.load()) ::unlink(slot.path.data());
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void catchEndingSignals() {
    for (const int signal : EndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : EndingSignals) sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void noteTemporary(const std::string& path) {
    if (path.size() >= LongestPath) return;
    const std::lock_guard lock(slotsTaken);
    static std::once_flag caught;
    std::call_once(caught, catchEndingSignals);
    for (Slot& slot : slots) {
        if (slot.used.load()) continue;
        std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
        slot.used.store(true);
        return;
    }
}

void forgetTemporary(const std::string& path) {
    const std::lock_guard lock(slotsTaken);
    for (Slot& slot : slots) {
        if (slot.used.load() && path == slot.path.data()) {
            slot.used.store(false);
            return;
        }
    }
}

}  // namespace orv
