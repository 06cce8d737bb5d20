#include "ellipse_reach.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "extended.h"

namespace wavemix::raster_detail {
namespace {

// floor(x) for 0 <= x < 2^62. A cast or std::floor switches the x87 control
// word twice, which costs more than the rest of a row; the nearest whole
// number is one too large when it was rounded up.
long long FloorOfNonNegative(Extended x) {
    assert(x >= 0 && x < Extended(0x1p62));
    const long long nearest = NearestInteger(x);
    return Extended(nearest) > x ? nearest - 1 : nearest;
}

}  // namespace

long long EllipseReach(long long width, long long height, long long v) {
    if (width < kExactReachLimit && height < kExactReachLimit) return ExactReach(width, height, v);
    return ExtendedReach(width, height, v);
}

long long ExactReach(long long width, long long height, long long v) {
    assert(width >= 1 && width < kExactReachLimit && height >= 1 && height < kExactReachLimit);
    assert(v >= 0 && v < height);
    // Every product below stays under 2^60.
    const auto w = static_cast<std::uint64_t>(width);
    const auto h = static_cast<std::uint64_t>(height);
    const auto inner =
        static_cast<std::uint64_t>(height - v) * static_cast<std::uint64_t>(height + v);
    const std::uint64_t limit = w * w * inner;
    // The quotient in doubles is off by less than 2^-36, so that its floor is
    // the reach or one beside it; the comparisons decide.
    auto u = static_cast<std::uint64_t>(
        static_cast<double>(w) * std::sqrt(static_cast<double>(inner)) / static_cast<double>(h));
    if (u * u * h * h > limit) {
        --u;
    } else if ((u + 1) * (u + 1) * h * h <= limit) {
        ++u;
    }
    return static_cast<long long>(u);
}

long long ExtendedReach(long long width, long long height, long long v) {
    const Extended reach =
        Extended(width) * Sqrt(Extended(height - v) * Extended(height + v)) / Extended(height);
    return FloorOfNonNegative(reach);
}

}  // namespace wavemix::raster_detail
