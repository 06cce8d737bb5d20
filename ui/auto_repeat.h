// When the steps of a held stepping button fall due: one at the press (taken
// by the caller), the next 400 ms later, then one every 100 ms. Times are
// milliseconds on any monotonic clock.
#pragma once

#include <cstdint>

namespace wavemix {

class AutoRepeat {
  public:
    static constexpr std::int64_t kFirstDelayMs = 400;
    static constexpr std::int64_t kRepeatMs = 100;

    void Press(std::int64_t nowMs);
    void Release() { held_ = false; }
    bool Held() const { return held_; }
    // The time of the next step; meaningful only while held.
    std::int64_t NextDueMs() const { return nextDueMs_; }

    // Called when woken at nowMs: true when a step falls due, and the next one
    // is then scheduled. Due times are kept on the grid of the press so that
    // late wake-ups do not add up; a wake-up later than a whole period takes
    // one step, not the missed ones.
    bool TakeDue(std::int64_t nowMs);

  private:
    bool held_ = false;
    std::int64_t nextDueMs_ = 0;
};

}  // namespace wavemix
