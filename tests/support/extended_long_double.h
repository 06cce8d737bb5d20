// Extended to and from the platform's long double, for tests that set our
// numbers against the C library's. Exact both ways on x86-64, where long
// double is the x87 format, and where it is wider (IEEE quad on arm64).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "extended.h"

namespace wavemix::test {

inline long double ToLongDouble(Extended x) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    return x;
#else
    if (x.IsNaN())
        return std::copysign(std::numeric_limits<long double>::quiet_NaN(),
                             x.Negative() ? -1.0L : 1.0L);
    if (x.IsInfinity())
        return (x.Negative() ? -1 : 1) * std::numeric_limits<long double>::infinity();
    if (x.IsZero()) return x.Negative() ? -0.0L : 0.0L;
    const SoftExtended::Unpacked u = x.Unpack();
    const long double magnitude =
        std::ldexp(static_cast<long double>(u.significand), u.exponent - SoftExtended::kBias - 63);
    return u.negative ? -magnitude : magnitude;
#endif
}

// x with its significand cut to the x87's 64 bits (exact on x86-64).
inline Extended FromLongDouble(long double x) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    return x;
#else
    if (std::isnan(x)) return SoftExtended::DefaultNaN();
    if (std::isinf(x)) return SoftExtended::Infinity(x < 0);
    if (x == 0) return SoftExtended::Zero(std::signbit(x));
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const Extended magnitude = ExtendedFromBits(significand, exponent - 64);
    return x < 0 ? -magnitude : magnitude;
#endif
}

}  // namespace wavemix::test
