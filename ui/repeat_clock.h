// The time source and wake-up call behind a held stepping button, replaceable
// so that tests can run the repeat schedule without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace wavemix {

class RepeatClock {
  public:
    virtual ~RepeatClock() = default;

    // Milliseconds on a monotonic clock.
    virtual std::int64_t NowMs() const = 0;
    // Calls `wake` once, at atMs or as soon after as the event loop allows.
    // Replaces any earlier request.
    virtual void WakeAt(std::int64_t atMs, std::function<void()> wake) = 0;
    // Drops the pending request, if any.
    virtual void Cancel() = 0;
};

// The event loop's clock: a monotonic elapsed timer and a precise single-shot
// timer, which keeps to the millisecond where a coarse timer may drift by 5%.
std::unique_ptr<RepeatClock> MakeEventLoopClock();

}  // namespace wavemix
