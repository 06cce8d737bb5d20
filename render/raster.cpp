// The 1-pixel aliased line, clipped along its own parameter.
#include "raster.h"

#include <cstdlib>

#include "raster_internal.h"

namespace wavemix {

using raster_detail::CeilDiv;
using raster_detail::FloorDiv;
using raster_detail::Wide;

// The line steps one pixel along its major axis (x when |dx| >= |dy|) for
// every pixel from the start up to, not including, the end. At step t the
// minor coordinate is the exact one, b0 + t * db / |da|, rounded to the
// nearest integer with halves toward the larger coordinate. The rounding
// depends only on the line and not on its direction, so a line drawn from
// the other end sets the same pixels apart from the two end pixels.
//
// Clipping computes the range of steps whose pixels lie on the surface and
// starts the stepping at its first one, so a clipped line sets exactly the
// visible pixels of the whole line, and the cost is that of those pixels.
void RasterLine(PixelView target, Point from, Point to, std::uint32_t pixel) {
    if (target.width <= 0 || target.height <= 0) return;
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    if (dx == 0 && dy == 0) return;

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long a0 = xMajor ? from.x : from.y;
    const long long b0 = xMajor ? from.y : from.x;
    const long long da = xMajor ? dx : dy;
    const long long db = xMajor ? dy : dx;
    const long long aSize = xMajor ? target.width : target.height;
    const long long bSize = xMajor ? target.height : target.width;
    const long long aSign = da > 0 ? 1 : -1;
    const long long bSign = db >= 0 ? 1 : -1;
    const long long steps = std::llabs(da);  // pixels drawn before clipping
    const long long rise = std::llabs(db);   // at most steps
    // Minor offset k(t) = floor((2 t rise + steps - bias) / (2 steps)): the
    // nearest integer to t * rise / steps, halves up for bias 0 and down for
    // bias 1, which is halves toward the larger coordinate in both directions.
    const long long bias = bSign > 0 ? 0 : 1;

    // Steps whose major coordinate is on the surface.
    long long tFirst = 0;
    long long tLast = steps - 1;
    if (aSign > 0) {
        tFirst = std::max(tFirst, -a0);
        tLast = std::min(tLast, aSize - 1 - a0);
    } else {
        tFirst = std::max(tFirst, a0 - (aSize - 1));
        tLast = std::min(tLast, a0);
    }
    // Minor offsets that are on the surface, then the steps that have them.
    const long long kFirst = bSign > 0 ? -b0 : b0 - (bSize - 1);
    const long long kLast = bSign > 0 ? bSize - 1 - b0 : b0;
    if (rise == 0) {
        if (kFirst > 0 || kLast < 0) return;
    } else {
        // k(t) >= K exactly when 2 t rise >= 2 steps K - steps + bias.
        const Wide twoRise = Wide{2} * rise;
        const Wide firstByMinor = CeilDiv(Wide{2} * steps * kFirst - steps + bias, twoRise);
        const Wide lastByMinor = CeilDiv(Wide{2} * steps * (kLast + 1) - steps + bias, twoRise) - 1;
        if (firstByMinor > tFirst) tFirst = raster_detail::ClampToFar(firstByMinor);
        if (lastByMinor < tLast) tLast = raster_detail::ClampToFar(lastByMinor);
    }
    if (tFirst > tLast) return;

    // The stepping state at the first visible step: the minor offset and the
    // remainder of its division, which stays below 2 steps.
    const Wide twoSteps = Wide{2} * steps;
    const Wide numerator = Wide{2} * tFirst * rise + steps - bias;
    const long long k = static_cast<long long>(FloorDiv(numerator, twoSteps));
    long long remainder = static_cast<long long>(numerator - Wide{k} * twoSteps);

    const long long a = a0 + aSign * tFirst;
    const long long b = b0 + bSign * k;
    const long long x = xMajor ? a : b;
    const long long y = xMajor ? b : a;
    const long long majorStride = xMajor ? aSign : aSign * target.width;
    const long long minorStride = xMajor ? bSign * target.width : bSign;
    [[maybe_unused]] const long long pixelCount =
        static_cast<long long>(target.width) * target.height;
    long long index = y * target.width + x;
    for (long long t = tFirst; t <= tLast; ++t) {
        assert(index >= 0 && index < pixelCount);
        target.pixels[index] = pixel;
        index += majorStride;
        remainder += 2 * rise;
        if (remainder >= 2 * steps) {
            remainder -= 2 * steps;
            index += minorStride;
        }
    }
}

}  // namespace wavemix
