/*
 * Schedules the repeats of a held button by moving one due time forward.
 */
#include "auto_repeat.h"

namespace wavemix {

void AutoRepeat::Press(std::int64_t nowMs) {
    held_ = true;
    nextDueMs_ = nowMs + kFirstDelayMs;
}

bool AutoRepeat::TakeDue(std::int64_t nowMs) {
    if (!held_ || nowMs < nextDueMs_) return false;
    nextDueMs_ += kRepeatMs;
    // Due at 400, woken at 650: 500 is past, so 750.
    if (nextDueMs_ <= nowMs) nextDueMs_ = nowMs + kRepeatMs;
    return true;
}

}  // namespace wavemix
