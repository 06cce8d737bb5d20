// The reduction and polynomials behind SinExtended and CosExtended, for code
// in series/ that evaluates sines in a loop: inlined there, the argument and
// the result stay on the x87 stack instead of passing through memory as 80-bit
// values. The steps are written once for any number type with the x87's
// operations: long double on the x87, SoftExtended, and UnpackedExtended,
// which runs the software type's common case without its checks.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "extended.h"
#include "soft_extended.h"
#include "unpacked_extended.h"

namespace wavemix::trig_detail {

// The arguments of the window's picture are (frequency * angle) * DegToRad,
// at most 31 * 734 degrees, below 400 radians; a narrow plot of the tool
// stretches the curve's angles to a few thousand radians. For those a short
// Cody-Waite reduction by pi/2 is exact enough, where a reduction for any
// magnitude would cost far more than the polynomial.

// significand * 2^exponent as a Number, exactly.
template <typename Number>
constexpr Number Constant(std::uint64_t significand, int exponent) {
    if constexpr (std::is_same_v<Number, Extended>) {
        return ExtendedFromBits(significand, exponent);
    } else {
        return Number(SoftExtended::FromSignificand(significand, exponent));
    }
}

// 2/pi rounded to a 64-bit significand.
template <typename Number>
constexpr Number kTwoOverPi = Constant<Number>(0xa2f9836e4e44152a, -64);

// pi/2 as hi + mid + lo. Hi and mid have few enough significant bits that
// k * hi and k * mid are exact for every k the split serves, so that
// x - k * hi cancels without rounding.
template <typename Number>
struct PiOver2Split {
    Number hi;
    Number mid;
    Number lo;
};

// To about 170 bits; the first two parts have 52 bits, for |k| < 2^12.
template <typename Number>
constexpr PiOver2Split<Number> kNarrowSplit{Constant<Number>(0xc90fdaa22168c000, -63),
                                            Constant<Number>(0x8d313198a2e03000, -117),
                                            Constant<Number>(0xe0e6894812704453, -170)};
// To about 144 bits; the first two parts have 40 bits, for |k| < 2^24.
template <typename Number>
constexpr PiOver2Split<Number> kWideSplit{Constant<Number>(0xc90fdaa221000000, -63),
                                          Constant<Number>(0xd18469898c000000, -104),
                                          Constant<Number>(0xc51701b839a25204, -144)};

// Below this the narrow split serves, below kWideLimit the wide one. From
// kWideLimit up, and for infinities and NaNs, the sine and cosine are the
// x87's default NaN: no picture comes near, and a value that no build can
// compute the same way must not reach a pixel by chance.
constexpr double kReductionLimit = 2048;
constexpr double kWideLimit = 0x1p24;

template <typename Number>
constexpr Number Factorial(int n) {
    Number f = 1;
    for (int i = 2; i <= n; ++i) f = f * Number(i);  // exact up to 25!
    return f;
}

// Taylor coefficients, each 1/m! rounded once. On |r| <= pi/4 the first
// omitted term of either series is below 0.1 unit in the last place.
template <typename Number>
constexpr Number kS3 = Number(-1) / Factorial<Number>(3);
template <typename Number>
constexpr Number kS5 = Number(1) / Factorial<Number>(5);
template <typename Number>
constexpr Number kS7 = Number(-1) / Factorial<Number>(7);
template <typename Number>
constexpr Number kS9 = Number(1) / Factorial<Number>(9);
template <typename Number>
constexpr Number kS11 = Number(-1) / Factorial<Number>(11);
template <typename Number>
constexpr Number kS13 = Number(1) / Factorial<Number>(13);
template <typename Number>
constexpr Number kS15 = Number(-1) / Factorial<Number>(15);
template <typename Number>
constexpr Number kS17 = Number(1) / Factorial<Number>(17);
template <typename Number>
constexpr Number kS19 = Number(-1) / Factorial<Number>(19);

template <typename Number>
constexpr Number kC4 = Number(1) / Factorial<Number>(4);
template <typename Number>
constexpr Number kC6 = Number(-1) / Factorial<Number>(6);
template <typename Number>
constexpr Number kC8 = Number(1) / Factorial<Number>(8);
template <typename Number>
constexpr Number kC10 = Number(-1) / Factorial<Number>(10);
template <typename Number>
constexpr Number kC12 = Number(1) / Factorial<Number>(12);
template <typename Number>
constexpr Number kC14 = Number(-1) / Factorial<Number>(14);
template <typename Number>
constexpr Number kC16 = Number(1) / Factorial<Number>(16);
template <typename Number>
constexpr Number kC18 = Number(-1) / Factorial<Number>(18);
template <typename Number>
constexpr Number kC20 = Number(1) / Factorial<Number>(20);

// The steps below have a generic form here and, for UnpackedExtended, its
// own cheaper form: friends that argument-dependent lookup finds. The generic
// forms are withheld from UnpackedExtended, so that a friend that goes
// missing or stops matching breaks the build instead of quietly running the
// generic step with every check the friend saves.
template <typename Number>
concept TakesGenericSteps = !std::is_same_v<Number, UnpackedExtended>;

// x / 2, exact where it stays normal; UnpackedExtended only lowers the exponent.
template <TakesGenericSteps Number>
[[gnu::always_inline]] inline Number Halved(Number x) {
    return Number(0.5) * x;
}

// a * b for a product that fits the significand, so that nothing is rounded;
// UnpackedExtended skips the rounding.
template <TakesGenericSteps Number>
[[gnu::always_inline]] inline Number ExactProduct(Number a, Number b) {
    return a * b;
}

// a + b, for |b| expected below |a| / 4; UnpackedExtended has a faster form.
template <TakesGenericSteps Number>
[[gnu::always_inline]] inline Number AddSmaller(Number a, Number b) {
    return a + b;
}

template <typename Number>
struct SumAndError {
    Number sum;
    Number error;
};

// For number types that can give a + b and its exact rounding error in one
// step; the others answer false and take the two-sums' operations.
template <TakesGenericSteps Number>
constexpr bool RoundedSumAndError(Number, Number, Number&, Number&) {
    return false;
}

// a + b rounded, and exactly what the rounding lost, for any a and b
// (Knuth's two-sum).
template <typename Number>
[[gnu::always_inline]] inline SumAndError<Number> TwoSum(Number a, Number b) {
    SumAndError<Number> result;
    if (RoundedSumAndError(a, b, result.sum, result.error)) return result;
    const Number s = AddSmaller(a, b);
    const Number back = AddSmaller(s, -b);
    return {s, (a - back) + (b - (s - back))};
}

// The same for a whose exponent is not below b's (Dekker's fast two-sum).
template <typename Number>
[[gnu::always_inline]] inline SumAndError<Number> FastTwoSum(Number a, Number b) {
    SumAndError<Number> result;
    if (RoundedSumAndError(a, b, result.sum, result.error)) return result;
    const Number s = AddSmaller(a, b);
    return {s, (a - s) + b};
}

// shifted - 1.5 * 2^63, the whole number that Reduce's shift rounded to.
template <TakesGenericSteps Number>
[[gnu::always_inline]] inline Number RoundingShiftRemoved(Number shifted) {
    return shifted - Number(kRoundingShift);
}

// The reduced argument r + tail, |r| <= pi/4 (a hair more at the edges), and
// the quadrant k mod 4 of x = k * pi/2 + r + tail.
template <typename Number>
struct Reduced {
    Number r;
    Number tail;
    int quadrant;
};

template <typename Number>
[[gnu::always_inline]] inline Reduced<Number> Reduce(Number x, const PiOver2Split<Number>& split) {
    // Adding 1.5 * 2^63 leaves no fraction bits, so the sum is rounded to the
    // nearest whole number, ties to even; its low significand bits are then
    // k in two's complement. This avoids the control-word switch of a cast
    // to an integer.
    const Number shifted = AddSmaller(Number(kRoundingShift), x * kTwoOverPi<Number>);
    const Number kk = RoundingShiftRemoved(shifted);
    const std::uint64_t significand = SignificandBits(shifted);
    const Number r1 = x - ExactProduct(kk, split.hi);  // exact
    const Number mid = ExactProduct(kk, split.mid);
    const Number low = kk * split.lo;
    // Either of r1 and mid may be the larger.
    const SumAndError<Number> r2 = TwoSum(r1, -mid);
    const SumAndError<Number> r = FastTwoSum(r2.sum, -low);
    // What the subtractions lost, so that the polynomial can add it back.
    return {r.sum, r.error + r2.error, static_cast<int>(significand & 3)};
}

// sin(r + tail) for |r| <= pi/4, |tail| tiny against r.
template <typename Number>
[[gnu::always_inline]] inline Number SinKernel(Number r, Number tail) {
    const Number z = r * r;
    // Estrin-like split into two independent chains, which the x87 stack runs
    // side by side.
    const Number z2 = z * z;
    const Number even = AddSmaller(
        kS3<Number>,
        z2 * AddSmaller(
                 kS7<Number>,
                 z2 * AddSmaller(kS11<Number>, z2 * AddSmaller(kS15<Number>, z2 * kS19<Number>))));
    const Number odd =
        AddSmaller(kS5<Number>,
                   z2 * AddSmaller(kS9<Number>, z2 * AddSmaller(kS13<Number>, z2 * kS17<Number>)));
    const Number p = AddSmaller(even, z * odd);
    // sin(r + t) = sin r + t cos r, with cos r = 1 - z/2 to the precision needed.
    return AddSmaller(r, AddSmaller(r * z * p, tail * AddSmaller(Number(1), -Halved(z))));
}

// cos(r + tail) for |r| <= pi/4.
template <typename Number>
[[gnu::always_inline]] inline Number CosKernel(Number r, Number tail) {
    const Number z = r * r;
    const Number z2 = z * z;
    const Number even = AddSmaller(
        kC4<Number>,
        z2 * AddSmaller(
                 kC8<Number>,
                 z2 * AddSmaller(kC12<Number>, z2 * AddSmaller(kC16<Number>, z2 * kC20<Number>))));
    const Number odd =
        AddSmaller(kC6<Number>,
                   z2 * AddSmaller(kC10<Number>, z2 * AddSmaller(kC14<Number>, z2 * kC18<Number>)));
    const Number q = AddSmaller(even, z * odd);
    // 1 - z/2 loses the low bits of z/2; they are carried over separately.
    const SumAndError<Number> w = FastTwoSum(Number(1), -Halved(z));
    return AddSmaller(w.sum, AddSmaller(AddSmaller(z2 * q, -(r * tail)), w.error));
}

// sin(x + quarterTurns * pi/2) for |x| below kWideLimit: the sine for 0,
// the cosine for 1.
template <typename Number>
[[gnu::always_inline]] inline Number TurnedSine(Number x, int quarterTurns) {
    const Number magnitude = x < Number(0) ? -x : x;
    const Reduced<Number> a =
        Reduce(x, magnitude < Number(kReductionLimit) ? kNarrowSplit<Number> : kWideSplit<Number>);
    const int quadrant = (a.quadrant + quarterTurns) & 3;
    const Number v = (quadrant & 1) != 0 ? CosKernel(a.r, a.tail) : SinKernel(a.r, a.tail);
    return (quadrant & 2) != 0 ? -v : v;
}

[[gnu::noinline]] inline SoftExtended SlowTurnedSine(SoftExtended x, int quarterTurns) {
    return TurnedSine(x, quarterTurns);
}

// Whether the unpacked steps give the checked steps' bits for x: from 2^-2000
// up to kWideLimit every intermediate that is not zero stays far above the
// subnormals (the reduction's values are multiples of 2^-2100, the
// polynomials' smallest product is about x^5 / 19!).
constexpr bool InUnpackedSineRange(UnpackedExtended x) {
    return x.Significand() == 0 ||
           (x.Exponent() >= SoftExtended::kBias - 2000 && x.Exponent() < SoftExtended::kBias + 24);
}
static_assert(kWideLimit == 0x1p24);

// TurnedSine for x in InUnpackedSineRange. Out of line, as one copy of the
// steps in a caller's loop already fills much of the instruction cache.
[[gnu::noinline]] inline UnpackedExtended UnpackedTurnedSine(UnpackedExtended x, int quarterTurns) {
    return TurnedSine(x, quarterTurns);
}

// TurnedSine for any SoftExtended: the x87's default NaN from kWideLimit
// up, the checked steps for the tiniest arguments.
inline SoftExtended SoftTurnedSine(SoftExtended x, int quarterTurns) {
    if (!(x < SoftExtended(kWideLimit) && -x < SoftExtended(kWideLimit))) {
        return SoftExtended::DefaultNaN();  // also NaN and infinities
    }
    const UnpackedExtended unpacked(x);
    if (InUnpackedSineRange(unpacked))
        return SoftExtended(UnpackedTurnedSine(unpacked, quarterTurns));
    return SlowTurnedSine(x, quarterTurns);
}

// The x87's default NaN, negative and quiet.
inline Extended DefaultNaN() {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    return -std::numeric_limits<long double>::quiet_NaN();
#else
    return SoftExtended::DefaultNaN();
#endif
}

// sin(x + quarterTurns * pi/2) for any x.
[[gnu::always_inline]] inline Extended SinTurned(Extended x, int quarterTurns) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    if (!(Abs(x) < Extended(kWideLimit))) return DefaultNaN();  // also NaN and infinities
    return TurnedSine(x, quarterTurns);
#else
    return SoftTurnedSine(x, quarterTurns);
#endif
}

// The same value as SinExtended(x), bit for bit, for any x.
[[gnu::always_inline]] inline Extended SinInline(Extended x) {
    return SinTurned(x, 0);
}

}  // namespace wavemix::trig_detail
