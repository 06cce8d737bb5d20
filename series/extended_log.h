// The natural logarithm in x87 extended precision, built from the project's
// own operations so that either Extended type gives the same bits.
#pragma once

#include "extended.h"

namespace wavemix {

// ln x for a positive finite x, within a few units in the last place; the
// x87's default NaN for zero, negative numbers, infinities and NaNs.
Extended LogExtended(Extended x);

// ln 2 rounded to a 64-bit significand.
inline constexpr Extended kLn2 = ExtendedFromBits(0xb17217f7d1cf79ac, -64);

}  // namespace wavemix
