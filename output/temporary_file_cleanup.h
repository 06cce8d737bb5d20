// Removal of the temporary files being written when a signal ends the process.
#pragma once

#include <signal.h>

namespace wavemix {

// Makes every catchable signal whose default action ends the process (HUP,
// INT, QUIT, PIPE, ALRM, TERM, USR1, USR2, XCPU, XFSZ, VTALRM, PROF, the
// real-time ones, ...) first remove the watched temporary files and then end
// the process as it would have. Signals that were ignored at start stay
// ignored. Installing twice changes nothing.
void RemoveTemporaryOnFatalSignals();

// How many files may be watched at once, by all threads together.
inline constexpr int kTemporarySlots = 8;

// Watches the file `name` (at most 63 bytes) in the open folder `folderFd`
// and returns its slot, or -1 when every slot is taken.
int WatchTemporary(int folderFd, const char* name);
void ForgetTemporary(int slot);

// Holds back those signals in the calling thread while it lives, so that a
// rename and ForgetTemporary happen as one step.
class FatalSignalsHeld {
  public:
    FatalSignalsHeld();
    ~FatalSignalsHeld();
    FatalSignalsHeld(const FatalSignalsHeld&) = delete;
    FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace wavemix
