// The reduction and polynomials behind SinExtended and CosExtended, for code
// in series/ that evaluates sines in a loop: inlined there, the argument and
// the result stay on the x87 stack instead of passing through memory as 80-bit
// values.
#pragma once

#include <cstdint>

#include <limits>

#include "extended.h"

namespace wavemix::trig_detail {

// The arguments of the window's picture are (frequency * angle) * DegToRad,
// at most 31 * 734 degrees, below 400 radians; a narrow plot of the tool
// stretches the curve's angles to a few thousand radians. For those a short
// Cody-Waite reduction by pi/2 is exact enough, where a reduction for any
// magnitude would cost far more than the polynomial.

// 2/pi rounded to a 64-bit significand.
constexpr Extended kTwoOverPi = ExtendedFromBits(0xa2f9836e4e44152a, -64);

// pi/2 as hi + mid + lo. Hi and mid have few enough significant bits that
// k * hi and k * mid are exact for every k the split serves, so that
// x - k * hi cancels without rounding.
struct PiOver2Split {
    Extended hi;
    Extended mid;
    Extended lo;
};

// To about 170 bits; the first two parts have 52 bits, for |k| < 2^12.
constexpr PiOver2Split kNarrowSplit{ExtendedFromBits(0xc90fdaa22168c000, -63),
                                    ExtendedFromBits(0x8d313198a2e03000, -117),
                                    ExtendedFromBits(0xe0e6894812704453, -170)};
// To about 144 bits; the first two parts have 40 bits, for |k| < 2^24.
constexpr PiOver2Split kWideSplit{ExtendedFromBits(0xc90fdaa221000000, -63),
                                  ExtendedFromBits(0xd18469898c000000, -104),
                                  ExtendedFromBits(0xc51701b839a25204, -144)};

// Below this the narrow split serves, below kWideLimit the wide one. From
// kWideLimit up, and for infinities and NaNs, the sine and cosine are the
// x87's default NaN: no picture comes near, and a value that no build can
// compute the same way must not reach a pixel by chance.
constexpr double kReductionLimit = 2048;
constexpr double kWideLimit = 0x1p24;

constexpr Extended Factorial(int n) {
    Extended f = 1;
    for (int i = 2; i <= n; ++i) f = f * Extended(i);  // exact up to 25!
    return f;
}

// Taylor coefficients, each 1/m! rounded once. On |r| <= pi/4 the first
// omitted term of either series is below 0.1 unit in the last place.
constexpr Extended kS3 = Extended(-1) / Factorial(3);
constexpr Extended kS5 = Extended(1) / Factorial(5);
constexpr Extended kS7 = Extended(-1) / Factorial(7);
constexpr Extended kS9 = Extended(1) / Factorial(9);
constexpr Extended kS11 = Extended(-1) / Factorial(11);
constexpr Extended kS13 = Extended(1) / Factorial(13);
constexpr Extended kS15 = Extended(-1) / Factorial(15);
constexpr Extended kS17 = Extended(1) / Factorial(17);
constexpr Extended kS19 = Extended(-1) / Factorial(19);

constexpr Extended kC4 = Extended(1) / Factorial(4);
constexpr Extended kC6 = Extended(-1) / Factorial(6);
constexpr Extended kC8 = Extended(1) / Factorial(8);
constexpr Extended kC10 = Extended(-1) / Factorial(10);
constexpr Extended kC12 = Extended(1) / Factorial(12);
constexpr Extended kC14 = Extended(-1) / Factorial(14);
constexpr Extended kC16 = Extended(1) / Factorial(16);
constexpr Extended kC18 = Extended(-1) / Factorial(18);
constexpr Extended kC20 = Extended(1) / Factorial(20);

// The reduced argument r + tail, |r| <= pi/4 (a hair more at the edges), and
// the quadrant k mod 4 of x = k * pi/2 + r + tail.
struct Reduced {
    Extended r;
    Extended tail;
    int quadrant;
};

[[gnu::always_inline]] inline Reduced Reduce(Extended x, const PiOver2Split& split) {
    // Adding 1.5 * 2^63 leaves no fraction bits, so the sum is rounded to the
    // nearest whole number, ties to even; its low significand bits are then
    // k in two's complement. This avoids the control-word switch of a cast
    // to an integer.
    const Extended shifted = x * kTwoOverPi + Extended(kRoundingShift);
    const Extended kk = shifted - Extended(kRoundingShift);
    const std::uint64_t significand = SignificandBits(shifted);
    const Extended r1 = x - kk * split.hi;  // exact
    const Extended mid = kk * split.mid;    // exact
    const Extended low = kk * split.lo;
    // Two-sum: r2 + e2 is exactly r1 - mid, whichever of the two is larger.
    const Extended r2 = r1 - mid;
    const Extended back = r2 + mid;
    const Extended e2 = (r1 - back) + (-mid - (r2 - back));
    const Extended r = r2 - low;
    // What the subtractions lost, so that the polynomial can add it back.
    const Extended tail = ((r2 - r) - low) + e2;
    return {r, tail, static_cast<int>(significand & 3)};
}

// sin(r + tail) for |r| <= pi/4, |tail| tiny against r.
[[gnu::always_inline]] inline Extended SinKernel(Extended r, Extended tail) {
    const Extended z = r * r;
    // Estrin-like split into two independent chains, which the x87 stack runs
    // side by side.
    const Extended z2 = z * z;
    const Extended even = kS3 + z2 * (kS7 + z2 * (kS11 + z2 * (kS15 + z2 * kS19)));
    const Extended odd = kS5 + z2 * (kS9 + z2 * (kS13 + z2 * kS17));
    const Extended p = even + z * odd;
    // sin(r + t) = sin r + t cos r, with cos r = 1 - z/2 to the precision needed.
    return r + (r * z * p + tail * (Extended(1) - Extended(0.5) * z));
}

// cos(r + tail) for |r| <= pi/4.
[[gnu::always_inline]] inline Extended CosKernel(Extended r, Extended tail) {
    const Extended z = r * r;
    const Extended z2 = z * z;
    const Extended even = kC4 + z2 * (kC8 + z2 * (kC12 + z2 * (kC16 + z2 * kC20)));
    const Extended odd = kC6 + z2 * (kC10 + z2 * (kC14 + z2 * kC18));
    const Extended q = even + z * odd;
    // 1 - z/2 loses the low bits of z/2; they are carried over separately.
    const Extended half = Extended(0.5) * z;
    const Extended w = Extended(1) - half;
    return w + (((Extended(1) - w) - half) + (z2 * q - r * tail));
}

// The x87's default NaN, negative and quiet.
inline Extended DefaultNaN() {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    return -std::numeric_limits<long double>::quiet_NaN();
#else
    return SoftExtended::DefaultNaN();
#endif
}

// The reduction of x by the split its magnitude needs; false beyond them.
[[gnu::always_inline]] inline bool ReduceAny(Extended x, Reduced& reduced) {
    const Extended magnitude = Abs(x);
    if (magnitude < Extended(kReductionLimit)) {
        reduced = Reduce(x, kNarrowSplit);
        return true;
    }
    if (magnitude < Extended(kWideLimit)) {
        reduced = Reduce(x, kWideSplit);
        return true;
    }
    return false;  // also NaN and infinities
}

// The same value as SinExtended(x), bit for bit, for any x.
[[gnu::always_inline]] inline Extended SinInline(Extended x) {
    Reduced a;
    if (!ReduceAny(x, a)) return DefaultNaN();
    switch (a.quadrant) {
        case 0:
            return SinKernel(a.r, a.tail);
        case 1:
            return CosKernel(a.r, a.tail);
        case 2:
            return -SinKernel(a.r, a.tail);
        default:
            return -CosKernel(a.r, a.tail);
    }
}

}  // namespace wavemix::trig_detail
