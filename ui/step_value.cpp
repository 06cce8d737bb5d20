#include "step_value.h"

#include <algorithm>

#include "basics.h"

namespace wavemix {

StepValue::StepValue(int minimum, int maximum, int initial)
    : minimum_(minimum), maximum_(maximum), value_(minimum) {
    Store(initial);
}

bool StepValue::Step(int delta) {
    return Store(static_cast<long long>(value_) + delta);
}

bool StepValue::Set(double value) {
    // Rounding first and clamping the integer gives the same number as
    // clamping first, since the bounds are whole numbers. RoundHalfEven takes
    // a value beyond int to its end and a NaN to 0, which the clamp then
    // brings into the range.
    return Store(RoundHalfEven(value));
}

bool StepValue::Store(long long candidate) {
    const int clamped = static_cast<int>(std::clamp<long long>(candidate, minimum_, maximum_));
    if (clamped == value_) return false;
    value_ = clamped;
    return true;
}

}  // namespace wavemix
