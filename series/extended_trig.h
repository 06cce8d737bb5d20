// Sine and cosine in x87 extended precision for the arguments that occur in
// the picture (magnitudes below a few thousand radians). They agree with the
// C library's sinl and cosl to within 2 units in the last place (1 in
// practice) and cost a fraction of them; sin 0 is exactly 0 and cos 0 exactly
// 1. From 2^24 up, and for infinities and NaNs, they give the x87's default
// NaN. Built from the project's own operations only, they give the same bits
// with either Extended type.
#pragma once

#include "extended.h"

namespace wavemix {

Extended SinExtended(Extended x);
Extended CosExtended(Extended x);

// The arc tangent in (-pi/2, pi/2), within a few units in the last place.
Extended AtanExtended(Extended t);

// pi rounded to a 64-bit significand.
inline constexpr Extended kPi = ExtendedFromBits(0xc90fdaa22168c235, -62);

}  // namespace wavemix
