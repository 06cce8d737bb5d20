// How far a row of an ellipse reaches to either side of its centre: the
// largest u >= 0 with u² h² <= w² (h² - v²), where w by h is the ellipse's
// box and u and v are offsets from its centre in doubled pixel units.
#pragma once

namespace wavemix::raster_detail {

// Up to this box size (exclusive) the reach is computed exactly in integers.
inline constexpr long long kExactReachLimit = 1LL << 15;

// The reach for any box of at least 1 by 1 and 0 <= v < height. Below
// kExactReachLimit in both sizes it is ExactReach, else ExtendedReach.
long long EllipseReach(long long width, long long height, long long v);

// The reach exactly, for both sizes below kExactReachLimit.
long long ExactReach(long long width, long long height, long long v);

// floor(w sqrt((h - v)(h + v)) / h) through three roundings in extended
// precision. Below kExactReachLimit in both sizes this is ExactReach: a
// quotient that is not whole lies at least 1 / (h² (2w + 1)) from every whole
// number, more than the roundings' 3 * 2^-64 * w can move it, and a whole
// quotient comes out exact. Beyond the limit it may be one off, but mirrored
// rows still get the same reach.
long long ExtendedReach(long long width, long long height, long long v);

}  // namespace wavemix::raster_detail
