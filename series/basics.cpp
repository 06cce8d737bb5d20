/*
 * Settles NaN and both int limits before NearestInteger, which needs magnitudes below 2^62.
 */
#include "basics.h"

namespace wavemix {

int RoundHalfEven(Extended value) {
    if (IsNaN(value)) return 0;
    if (value >= Extended(INT_MAX)) return INT_MAX;
    if (value <= Extended(INT_MIN)) return INT_MIN;
    return static_cast<int>(NearestInteger(value));
}

}  // namespace wavemix
