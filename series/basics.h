// Types and helpers shared by every layer of wavemix.
//
// Number rules: arithmetic between two stores runs in x87 extended precision
// (long double, 64-bit significand); every value that is kept is a double,
// rounded once when it is stored.
#pragma once

#include <climits>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "wavemix needs long double to be the 80-bit extended format");

namespace wavemix {

// Index of the selected series in the catalogue (series_catalog.h).
using FunctionType = int;

// pi/180 rounded to a 64-bit significand.
inline constexpr long double DegToRad = 0.017453292519943295769L;

// Rounds to the nearest integer, halves to the even neighbour. Takes the
// extended value so that a sum formed in extended precision is rounded only
// once. Values beyond the int range saturate.
int RoundHalfEven(long double value);

// A wide integer clamped to the int range, for coordinates formed in 64 bits
// that must stay at the edge instead of wrapping round.
constexpr int SaturatedInt(long long value) {
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace wavemix
