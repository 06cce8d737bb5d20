#include "temporary_file_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace wavemix {
namespace {

// Read by the signal handler, so only lock-free atomics and names that are
// complete before their folder is published. A slot is claimed by its state,
// then filled, then published by its folder.
constexpr std::size_t kNameCapacity = 64;
enum SlotState : int { kFree, kTaken };
struct Slot {
    std::atomic<int> state{kFree};
    std::atomic<int> folder{-1};
    char name[kNameCapacity];
};
Slot slots[kTemporarySlots];
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kFixedSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM,
                                 SIGTERM,   SIGUSR1, SIGUSR2, SIGXCPU,   SIGXFSZ,
                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT, SIGPWR};

sigset_t FatalSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kFixedSignals) sigaddset(&set, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&set, signal);
    return set;
}

// Async-signal-safe: unlinkat and raise only.
extern "C" void RemoveTemporaryAndDie(int signal) {
    for (Slot& slot : slots) {
        const int folder = slot.folder.load();
        if (folder >= 0) unlinkat(folder, slot.name, 0);
    }
    // SA_RESETHAND has restored the default action; the raised signal is
    // delivered, and ends the process, when the handler returns.
    raise(signal);
}

}  // namespace

void RemoveTemporaryOnFatalSignals() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    const sigset_t fatal = FatalSignals();
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (sigismember(&fatal, signal) != 1) continue;
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndDie;
        action.sa_mask = fatal;
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

int WatchTemporary(int folderFd, const char* name) {
    const FatalSignalsHeld held;
    for (int index = 0; index < kTemporarySlots; ++index) {
        Slot& slot = slots[index];
        int free = kFree;
        if (!slot.state.compare_exchange_strong(free, kTaken)) continue;
        std::strncpy(slot.name, name, kNameCapacity - 1);
        slot.name[kNameCapacity - 1] = '\0';
        slot.folder.store(folderFd);
        return index;
    }
    return -1;
}

void ForgetTemporary(int slot) {
    if (slot < 0) return;
    const FatalSignalsHeld held;
    slots[slot].folder.store(-1);
    slots[slot].state.store(kFree);
}

FatalSignalsHeld::FatalSignalsHeld() {
    const sigset_t fatal = FatalSignals();
    pthread_sigmask(SIG_BLOCK, &fatal, &previous_);
}

FatalSignalsHeld::~FatalSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace wavemix
