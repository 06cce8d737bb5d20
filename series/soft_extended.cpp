#include "soft_extended.h"

#include <cmath>

namespace wavemix {
namespace {

using soft_detail::U128;

// floor(sqrt(n)) for 2^126 <= n < 2^128, without a 128-bit division.
std::uint64_t IntegerSqrt(U128 n) {
    // From n's top half, a double's root is within a few thousand units of
    // the answer. One Newton step, its quotient taken in doubles, brings it
    // within one, and the loops settle that last unit. The step's divisor is
    // the root's own inverse, which is ready before the step needs it.
    const double root = std::sqrt(static_cast<double>(soft_detail::High(n)));
    const double halfInverse = 0.5 / root;
    const double estimate = root * 0x1p32;
    const std::uint64_t first =
        estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    // n - first^2 is below 2^80 in magnitude, so its wrapped difference read
    // as signed is exact; the low bits lost by the shift weigh less than 2^-31.
    const auto difference = static_cast<__int128>(n - static_cast<U128>(first) * first);
    const double step =
        static_cast<double>(static_cast<std::int64_t>(difference >> 32)) * halfInverse;
    U128 s = first + static_cast<std::int64_t>(step);
    if (s > ~std::uint64_t{0}) s = ~std::uint64_t{0};
    while (s * s > n) --s;
    while (s < ~std::uint64_t{0} && (s + 1) * (s + 1) <= n) ++s;
    return static_cast<std::uint64_t>(s);
}

}  // namespace

SoftExtended Sqrt(SoftExtended x) {
    if (x.IsNaN()) return soft_detail::QuietNaN(x, x);
    if (x.IsZero()) return x;
    if (x.Negative()) return SoftExtended::DefaultNaN();
    if (x.IsInfinity()) return x;
    const SoftExtended::Unpacked u = x.Unpack();
    // x = m * 2^(2h - 63) with m = significand or twice it, so that the root
    // is sqrt(m * 2^63) * 2^(h - 63) and sqrt(m * 2^63) has 64 bits.
    const int unbiased = u.exponent - SoftExtended::kBias;
    const int odd = unbiased & 1;
    const U128 n = static_cast<U128>(u.significand) << (63 + odd);
    const std::uint64_t root = IntegerSqrt(n);
    const U128 remainder = n - static_cast<U128>(root) * root;
    // The root is never exactly halfway between two neighbours.
    const std::uint64_t extra = remainder == 0     ? 0
                                : remainder > root ? (std::uint64_t{1} << 63) | 1
                                                   : 1;
    return SoftExtended::RoundPack(false, (unbiased - odd) / 2 + SoftExtended::kBias, root, extra);
}

}  // namespace wavemix
