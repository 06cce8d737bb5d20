// Extended, the number type of every computation between two stores: the
// x87's 80-bit format with a 64-bit significand, rounding to nearest even.
// Where the compiler's long double is that format (g++ on x86-64) it is long
// double; elsewhere, and wherever WAVEMIX_SOFTWARE_EXTENDED is defined, it is
// SoftExtended, which gives the same results bit for bit. Code that computes
// in Extended uses only the operations below and + - * / and comparisons.
#pragma once

#include <cstdint>
#include <cstring>

#if !defined(WAVEMIX_SOFTWARE_EXTENDED) && defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
#define WAVEMIX_HARDWARE_EXTENDED 1
#include <cmath>
#else
#include "soft_extended.h"
#endif

namespace wavemix {

#ifdef WAVEMIX_HARDWARE_EXTENDED
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// significand * 2^exponent, exactly (the result must be a normal number).
// Constants with more bits than a double holds are written this way, as a
// decimal long double literal is rounded differently where long double is
// not the x87 format.
constexpr Extended ExtendedFromBits(std::uint64_t significand, int exponent) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    long double scale = 1;
    for (; exponent > 0; --exponent) scale *= 2;
    for (; exponent < 0; ++exponent) scale /= 2;
    return static_cast<long double>(significand) * scale;
#else
    return SoftExtended::FromSignificand(significand, exponent);
#endif
}

#ifdef WAVEMIX_HARDWARE_EXTENDED
// The 64 significand bits of x, its integer bit on top.
inline std::uint64_t SignificandBits(long double x) {
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// The x87's own correctly rounded results; SoftExtended has its own.
inline long double Sqrt(long double x) {
    return std::sqrt(x);
}
inline long double Floor(long double x) {
    return std::floor(x);
}
inline long double Ceil(long double x) {
    return std::ceil(x);
}
#endif

inline bool IsNaN(Extended x) {
    return x != x;
}

inline Extended Abs(Extended x) {
    return x < 0 ? -x : x;
}

// 1.5 * 2^63: an Extended of this size has no fraction bits, so adding it
// rounds a smaller value to a whole number, ties to even, and leaves that
// number in the low bits of the sum's significand in two's complement.
inline constexpr double kRoundingShift = 0x1.8p63;

// x rounded to the nearest whole number, ties to even, for |x| < 2^62. Reads
// the significand instead of converting, which on the x87 would switch the
// control word twice.
inline long long NearestInteger(Extended x) {
    const Extended shifted = x + Extended(kRoundingShift);
    return static_cast<long long>(SignificandBits(shifted) - 0xC000000000000000u);
}

// x rounded to the nearest whole number, halves away from zero, for |x| < 2^62.
inline long long RoundHalfAwayFromZero(Extended x) {
    const Extended whole = x < 0 ? Ceil(x) : Floor(x);
    const long long n = NearestInteger(whole);
    const Extended rest = Abs(x - whole);  // exact
    if (rest >= Extended(0.5)) return x < 0 ? n - 1 : n + 1;
    return n;
}

}  // namespace wavemix
