// Types and helpers shared by every layer of wavemix.
//
// Number rules: arithmetic between two stores runs in x87 extended precision
// (Extended, 64-bit significand); every value that is kept is a double,
// rounded once when it is stored.
#pragma once

#include <climits>

#include "extended.h"

namespace wavemix {

// Index of the selected series in the catalogue (series_catalog.h).
using FunctionType = int;

// pi/180 rounded to a 64-bit significand.
inline constexpr Extended DegToRad = ExtendedFromBits(0x8efa351294e9c8ae, -69);

// Rounds to the nearest integer, halves to the even neighbour. Takes the
// extended value so that a sum formed in extended precision is rounded only
// once. Values beyond the int range saturate; NaN gives 0, as the x87's
// integer indefinite cut to an int always did.
int RoundHalfEven(Extended value);

// A wide integer clamped to the int range, for coordinates formed in 64 bits
// that must stay at the edge instead of wrapping round.
constexpr int SaturatedInt(long long value) {
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace wavemix
