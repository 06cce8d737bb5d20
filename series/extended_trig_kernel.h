// The reduction and polynomials behind SinExtended and CosExtended, for code
// in series/ that evaluates sines in a loop: inlined there, the argument and
// the result stay on the x87 stack instead of passing through memory as 80-bit
// values.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace wavemix::trig_detail {

// The arguments of the picture are (frequency * angle) * DegToRad, at most
// 31 * 734 degrees, below 400 radians. For those a short Cody-Waite reduction
// by pi/2 is exact enough, where the library's sinl and cosl run a reduction
// for any magnitude that costs far more than the polynomial.

// 2/pi rounded to a 64-bit significand.
constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;

// pi/2 = kPiOver2Hi + kPiOver2Mid + kPiOver2Lo to about 170 bits. The first two
// parts have 52 significant bits, so k * part is exact for |k| < 2^12 and
// x - k * kPiOver2Hi cancels without rounding.
constexpr long double kPiOver2Hi = 0xc90fdaa22168c000p-63L;
constexpr long double kPiOver2Mid = 0x8d313198a2e03000p-117L;
constexpr long double kPiOver2Lo = 0xe0e6894812704453p-170L;

// 1.5 * 2^63: a long double of this size has no fraction bits.
constexpr long double kRoundingShift = 0x1.8p63L;

// Keeps |k| well below 2^12.
constexpr long double kReductionLimit = 2048.0L;

constexpr long double Factorial(int n) {
    long double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;  // exact up to 25!
    return f;
}

// Taylor coefficients, each 1/m! rounded once. On |r| <= pi/4 the first
// omitted term of either series is below 0.1 unit in the last place.
constexpr long double kS3 = -1 / Factorial(3);
constexpr long double kS5 = 1 / Factorial(5);
constexpr long double kS7 = -1 / Factorial(7);
constexpr long double kS9 = 1 / Factorial(9);
constexpr long double kS11 = -1 / Factorial(11);
constexpr long double kS13 = 1 / Factorial(13);
constexpr long double kS15 = -1 / Factorial(15);
constexpr long double kS17 = 1 / Factorial(17);
constexpr long double kS19 = -1 / Factorial(19);

constexpr long double kC4 = 1 / Factorial(4);
constexpr long double kC6 = -1 / Factorial(6);
constexpr long double kC8 = 1 / Factorial(8);
constexpr long double kC10 = -1 / Factorial(10);
constexpr long double kC12 = 1 / Factorial(12);
constexpr long double kC14 = -1 / Factorial(14);
constexpr long double kC16 = 1 / Factorial(16);
constexpr long double kC18 = -1 / Factorial(18);
constexpr long double kC20 = 1 / Factorial(20);

// The reduced argument r + tail, |r| <= pi/4 (a hair more at the edges), and
// the quadrant k mod 4 of x = k * pi/2 + r + tail.
struct Reduced {
    long double r;
    long double tail;
    int quadrant;
};

[[gnu::always_inline]] inline Reduced Reduce(long double x) {
    // Adding 1.5 * 2^63 leaves no fraction bits, so the sum is rounded to the
    // nearest whole number, ties to even; its low significand bits are then
    // k in two's complement. This avoids both a call to lrintl and the
    // control-word switch of a cast to an integer.
    const long double shifted = x * kTwoOverPi + kRoundingShift;
    const long double kk = shifted - kRoundingShift;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    const long double r1 = x - kk * kPiOver2Hi;  // exact
    const long double mid = kk * kPiOver2Mid;    // exact
    const long double low = kk * kPiOver2Lo;
    // Two-sum: r2 + e2 is exactly r1 - mid, whichever of the two is larger.
    const long double r2 = r1 - mid;
    const long double back = r2 + mid;
    const long double e2 = (r1 - back) + (-mid - (r2 - back));
    const long double r = r2 - low;
    // What the subtractions lost, so that the polynomial can add it back.
    const long double tail = ((r2 - r) - low) + e2;
    return {r, tail, static_cast<int>(significand & 3)};
}

// sin(r + tail) for |r| <= pi/4, |tail| tiny against r.
[[gnu::always_inline]] inline long double SinKernel(long double r, long double tail) {
    const long double z = r * r;
    // Estrin-like split into two independent chains, which the x87 stack runs
    // side by side.
    const long double z2 = z * z;
    const long double even = kS3 + z2 * (kS7 + z2 * (kS11 + z2 * (kS15 + z2 * kS19)));
    const long double odd = kS5 + z2 * (kS9 + z2 * (kS13 + z2 * kS17));
    const long double p = even + z * odd;
    // sin(r + t) = sin r + t cos r, with cos r = 1 - z/2 to the precision needed.
    return r + (r * z * p + tail * (1 - 0.5L * z));
}

// cos(r + tail) for |r| <= pi/4.
[[gnu::always_inline]] inline long double CosKernel(long double r, long double tail) {
    const long double z = r * r;
    const long double z2 = z * z;
    const long double even = kC4 + z2 * (kC8 + z2 * (kC12 + z2 * (kC16 + z2 * kC20)));
    const long double odd = kC6 + z2 * (kC10 + z2 * (kC14 + z2 * kC18));
    const long double q = even + z * odd;
    // 1 - z/2 loses the low bits of z/2; they are carried over separately.
    const long double half = 0.5L * z;
    const long double w = 1 - half;
    return w + (((1 - w) - half) + (z2 * q - r * tail));
}

// The same value as SinExtended(x), bit for bit, for any x.
[[gnu::always_inline]] inline long double SinInline(long double x) {
    if (!(std::fabs(x) < kReductionLimit)) return sinl(x);  // also NaN and infinities
    const Reduced a = Reduce(x);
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
