// Removal of the temporary file being written when a signal ends the process.
#pragma once

#include <signal.h>

namespace wavemix {

// Makes every catchable signal whose default action ends the process (HUP,
// INT, QUIT, PIPE, ALRM, TERM, USR1, USR2, XCPU, XFSZ, VTALRM, PROF, the
// real-time ones, ...) first remove the watched temporary file and then end
// the process as it would have. Signals that were ignored at start stay
// ignored. Installing twice changes nothing.
void RemoveTemporaryOnFatalSignals();

// Watches the file `name` (at most 63 bytes) in the open folder `folderFd`.
// One file at a time.
void WatchTemporary(int folderFd, const char* name);
void ForgetTemporary();

// Holds back those signals while it lives, so that a rename and
// ForgetTemporary happen as one step.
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
