// The functions the partial sums converge to as the number of terms grows,
// for the series that converge: the sum of all their terms, in closed form.
// Series 0 and 1 have terms that never get smaller and no limit.
#pragma once

#include <vector>

#include "basics.h"

namespace wavemix {

// Which side an angle is approached from; at a jump the two differ.
enum class Approach { kFromBelow, kFromAbove };

// Whether the partial sums of `type` converge to a limit function.
bool HasLimit(FunctionType type);

// The angles in [from, to] at which the limit of `type` jumps, ascending;
// none for a series that has no limit or no jump.
std::vector<double> LimitJumps(FunctionType type, double from, double to);

// The limit at `degrees`, the sum of the whole series: at a jump the middle
// of the two sides, as every series here gives there. `type` must have a limit.
double LimitAt(FunctionType type, double degrees);

// The limit of LimitAt(type, a) as a approaches `degrees` from one side.
double LimitApproaching(FunctionType type, double degrees, Approach side);

}  // namespace wavemix
