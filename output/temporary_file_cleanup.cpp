#include "temporary_file_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace wavemix {
namespace {

// Read by the signal handler, so only lock-free atomics and a buffer that is
// complete before the folder is published.
constexpr std::size_t kNameCapacity = 64;
char watchedName[kNameCapacity];
std::atomic<int> watchedFolder{-1};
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
    const int folder = watchedFolder.load();
    if (folder >= 0) unlinkat(folder, watchedName, 0);
    // SA_RESETHAND has restored the default action; the raised signal is
    // delivered, and ends the process, when the handler returns.
    raise(signal);
}

}  // namespace

void RemoveTemporaryOnFatalSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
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

void WatchTemporary(int folderFd, const char* name) {
    std::strncpy(watchedName, name, kNameCapacity - 1);
    watchedFolder.store(folderFd);
}

void ForgetTemporary() {
    watchedFolder.store(-1);
}

FatalSignalsHeld::FatalSignalsHeld() {
    const sigset_t fatal = FatalSignals();
    sigprocmask(SIG_BLOCK, &fatal, &previous_);
}

FatalSignalsHeld::~FatalSignalsHeld() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace wavemix
