// The tone on the system's sound server, played by a thread of its own. Any
// call into the server can wait as long as the server does (stopped, busy,
// gone), so only that thread makes them: every call here returns at once,
// and a server that stops answering is found by watching the thread.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "tone.h"

namespace wavemix {

struct ToneStreamState;

enum class ToneFault {
    kNone,
    kNoServer,  // nothing to play on: no sound server, or it has no sink
    kBroken,    // the server refused the stream, failed, vanished or stalled
};

class ToneStream {
  public:
    // A call into the server that has not returned after this long has
    // stalled: a running server answers within milliseconds.
    static constexpr std::chrono::milliseconds kStallLimit{2000};

    ToneStream();
    // Ends the thread, waiting for it a moment at most: a thread stuck in a
    // server that does not answer is left to end on its own.
    ~ToneStream();
    ToneStream(const ToneStream&) = delete;
    ToneStream& operator=(const ToneStream&) = delete;

    // The tone of `series` from now on, on a new connection to the server.
    void Play(ToneSeries series);
    void Stop();
    // The playing tone fades over to `series`.
    void Follow(ToneSeries series);

    // Why the tone asked for last has stopped on its own, once; kNone while
    // it plays or waits for the server within the stall limit.
    ToneFault TakeFault();

  private:
    // Shared with the thread, which may outlive this object.
    std::shared_ptr<ToneStreamState> state_;
    std::thread thread_;
};

}  // namespace wavemix
