#include "basics.h"

#include <climits>
#include <cmath>

namespace wavemix {

int RoundHalfEven(long double value) {
    // lrintl rounds in the current mode, which is never changed from
    // round-to-nearest-even; nearbyintl would also save and restore the
    // floating-point environment on every call.
    if (value >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lrint(value));
}

}  // namespace wavemix
