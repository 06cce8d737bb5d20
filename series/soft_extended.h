// The x87's 80-bit extended format in software: a sign, a 15-bit exponent
// and a 64-bit significand with an explicit integer bit, and the x87's
// results at 64-bit precision with round to nearest even. Every operation
// forms its result exactly in wide integers (a jammed sticky bit standing for
// anything lost far below the rounding place) and rounds it once.
//
// There is one addition and one rounding. SumOf forms every sum and
// difference, of this type and of UnpackedExtended: the general one, and a
// shorter one for operands at least two binades apart. RoundToNearestEven
// rounds every result, and is the one place the tie rule is written; the
// packing (RoundNormal inline for a normal result, RoundPack for any), the
// conversion to double and UnpackedExtended only range-check and lay out what
// it gives.
//
// Specials behave as on the x87: signed zeros, subnormals, infinities, NaNs
// (an invalid operation gives the x87's default NaN, negative and quiet; a NaN
// operand comes back quiet, of two a quiet one before a signalling one, and
// else the one with the larger significand).
// Encodings that the x87 never produces (unnormals, pseudo-NaNs) are not
// given a meaning.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

namespace wavemix {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;  // +0
    constexpr SoftExtended(int value) : SoftExtended(FromInteger(value)) {}
    constexpr SoftExtended(long long value) : SoftExtended(FromInteger(value)) {}
    constexpr SoftExtended(double value) : SoftExtended(FromDouble(value)) {}

    // The number with these fields: bit 15 of signExponent is the sign.
    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    // significand * 2^exponent, exactly; the result must be a normal number.
    static constexpr SoftExtended FromSignificand(std::uint64_t significand, int exponent) {
        const int shift = std::countl_zero(significand);
        return FromBits(static_cast<std::uint16_t>(kBias + 63 - shift + exponent),
                        significand << shift);
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    explicit constexpr operator double() const;

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return FromBits(a.signExponent_ ^ 0x8000, a.significand_);
    }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b);
    friend constexpr bool operator<(SoftExtended a, SoftExtended b);
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    constexpr bool IsNaN() const { return Exponent() == kMaxExponent && (significand_ << 1) != 0; }
    constexpr bool IsInfinity() const {
        return Exponent() == kMaxExponent && (significand_ << 1) == 0;
    }
    constexpr bool IsZero() const { return significand_ == 0 && Exponent() == 0; }
    constexpr bool Negative() const { return (signExponent_ & 0x8000) != 0; }
    constexpr int Exponent() const { return signExponent_ & kMaxExponent; }

    static constexpr int kBias = 16383;
    static constexpr int kMaxExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    // A finite nonzero value as sign * significand * 2^(exponent - kBias - 63)
    // with the integer bit set: subnormals are normalised, their exponent
    // going to zero or below.
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };
    constexpr Unpacked Unpack() const {
        const int e = Exponent();
        if (e != 0) return {Negative(), e, significand_};
        const int shift = std::countl_zero(significand_);
        return {Negative(), 1 - shift, significand_ << shift};
    }

    // Any result, subnormal and overflowing ones included: the value
    // significand.extra * 2^(exponent - kBias - 63), with significand's integer
    // bit set (or both zero), rounded to nearest even into the format. `extra`
    // holds the bits below the significand; a caller that dropped nonzero bits
    // below it sets its lowest bit.
    static constexpr SoftExtended RoundPack(bool negative, int exponent, std::uint64_t significand,
                                            std::uint64_t extra);

    // The x87's default NaN, the result of an invalid operation.
    static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000u); }
    static constexpr SoftExtended Infinity(bool negative) {
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent),
                        kIntegerBit);
    }
    static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? 0x8000 : 0, 0); }

  private:
    static constexpr SoftExtended FromInteger(long long value);
    static constexpr SoftExtended FromDouble(double value);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

namespace soft_detail {

using U128 = unsigned __int128;

constexpr std::uint64_t High(U128 v) {
    return static_cast<std::uint64_t>(v >> 64);
}
constexpr std::uint64_t Low(U128 v) {
    return static_cast<std::uint64_t>(v);
}

// The 128-bit product of two 64-bit numbers. WebAssembly has no such
// multiplication, and its compilers call a general 128 by 128-bit routine;
// four 32-bit products inline cost less there.
[[gnu::always_inline]] constexpr U128 WideProduct(std::uint64_t a, std::uint64_t b) {
#ifdef __wasm__
    constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
    const std::uint64_t low = (a & kLow32) * (b & kLow32);
    const std::uint64_t cross1 = (a >> 32) * (b & kLow32);
    const std::uint64_t cross2 = (a & kLow32) * (b >> 32);
    const std::uint64_t middle = (low >> 32) + (cross1 & kLow32) + (cross2 & kLow32);
    const std::uint64_t high =
        (a >> 32) * (b >> 32) + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
    return (static_cast<U128>(high) << 64) | ((middle << 32) | (low & kLow32));
#else
    return static_cast<U128>(a) * b;
#endif
}

// significand.extra * 2^exponent rounded to nearest even into the 64 bits
// of significand: up above half, or at half when significand is odd. All ones
// that round up become the integer bit alone, one binade up. A zero
// significand with a zero extra stays zero.
struct RoundedSignificand {
    int exponent;
    std::uint64_t significand;
};
[[gnu::always_inline]] constexpr RoundedSignificand RoundToNearestEven(int exponent,
                                                                       std::uint64_t significand,
                                                                       std::uint64_t extra) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool up = extra > kHalf - (significand & 1);
    const std::uint64_t rounded = significand + up;
    if (rounded < significand) return {exponent + 1, SoftExtended::kIntegerBit};  // wrapped
    return {exponent, rounded};
}

// v >> shift, with every bit shifted out folded into the lowest bit.
constexpr U128 ShiftRightJam(U128 v, int shift) {
    if (shift == 0) return v;
    if (shift >= 128) return v != 0;
    return (v >> shift) | ((v << (128 - shift)) != 0);
}

constexpr int CountLeadingZeros(U128 v) {
    const std::uint64_t high = High(v);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(Low(v));
}

// The quiet form of a NaN operand. Of two NaNs the x87 takes a quiet one
// before a signalling one, and else the larger significand.
constexpr SoftExtended QuietNaN(SoftExtended a, SoftExtended b) {
    constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
    SoftExtended pick = a;
    if (a.IsNaN() && b.IsNaN()) {
        const bool quietA = (a.Significand() & kQuiet) != 0;
        const bool quietB = (b.Significand() & kQuiet) != 0;
        if (quietA != quietB) {
            pick = quietA ? a : b;
        } else {
            pick = b.Significand() > a.Significand() ? b : a;
        }
    } else if (b.IsNaN()) {
        pick = b;
    }
    return SoftExtended::FromBits(pick.SignExponent(), pick.Significand() | kQuiet);
}

// v << count for count below 128, in 64-bit halves: WebAssembly has no
// 128-bit shift, and its compilers call a routine for one by a variable count.
[[gnu::always_inline]] constexpr U128 ShiftLeft(U128 v, int count) {
    const std::uint64_t high = High(v);
    const std::uint64_t low = Low(v);
    if (count >= 64) return static_cast<U128>(low << (count - 64)) << 64;
    if (count == 0) return v;
    return (static_cast<U128>((high << count) | (low >> (64 - count))) << 64) | (low << count);
}

// (significand << 64) >> shift, the bits shifted out folded into the lowest
// bit: ShiftRightJam in halves, as a shift of 128 bits by a variable count
// costs several branches. Up to 64 nothing is shifted out, so only a shift
// above 64 leaves a sticky bit, and then the result is below 2^63.
[[gnu::always_inline]] constexpr U128 AlignRight(std::uint64_t significand, int shift) {
    assert(shift >= 0);
    if (shift < 64) {
        const std::uint64_t low = (significand << (63 - shift)) << 1;
        return (static_cast<U128>(significand >> shift) << 64) | low;
    }
    // Beyond 127 the significand is all sticky bit, as at 127.
    const int rest = std::min(shift - 64, 63);
    return (significand >> rest) | (((significand << (63 - rest)) << 1) != 0);
}

// What a caller of SumOf knows of its operands.
enum class Operands {
    Any,
    // a's exponent at least 2 above b's, and b may be zero: a is the larger,
    // and the sum stays within one binade of a's, up or down.
    TwoBinadesApart,
};

// a + b exactly, as sign * significand * 2^(exponent - kBias - 127) with the
// top bit of significand set, or zero where they cancel. Both operands have
// their integer bit set (a subnormal unpacked), b may be zero where they are
// two binades apart; exponents may lie beyond the format's range.
struct WideSum {
    bool negative;
    int exponent;
    U128 significand;
};
template <Operands kOperands = Operands::Any>
[[gnu::always_inline]] constexpr WideSum SumOf(SoftExtended::Unpacked a, SoftExtended::Unpacked b) {
    constexpr bool kApart = kOperands == Operands::TwoBinadesApart;
    if constexpr (!kApart) {
        // The larger magnitude first.
        if (a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand) {
            std::swap(a, b);
        }
    }
    const int shift = a.exponent - b.exponent;
    assert(a.significand >= SoftExtended::kIntegerBit);
    assert(b.significand >= SoftExtended::kIntegerBit || (kApart && b.significand == 0));
    assert(shift >= (kApart ? 2 : 0));
    int exponent = a.exponent;
    const U128 va = static_cast<U128>(a.significand) << 64;
    const U128 aligned = AlignRight(b.significand, shift);
    U128 v;
    if (a.negative == b.negative) {
        v = va + aligned;
        // Carried out of the top where the high half wrapped (va's low half
        // is zero); the shifted-out bit joins the sticky one.
        if (High(v) < a.significand) {
            v = (v >> 1) | (v & 1) | (static_cast<U128>(1) << 127);
            ++exponent;
        }
    } else {
        // Less a jammed b still rounds right: where bits were lost, the exact
        // difference lies strictly between two neighbouring whole numbers and
        // v is the odd one of them, on the same side of every rounding
        // boundary (all even) as the exact one, as long as normalising leaves
        // v's lowest bit below the rounding place. It does: a sticky bit
        // comes only with a shift above 64, where b is below 2^63 and the
        // difference needs at most one place of normalisation.
        v = va - aligned;
        if constexpr (kApart) {
            // Two binades apart, aligned is below 2^126 and v above it.
            assert(CountLeadingZeros(v) <= 1);
            if ((High(v) >> 63) == 0) {
                v <<= 1;
                --exponent;
            }
        } else {
            if (v == 0) return {false, 0, 0};  // x - x is +0 when rounding to nearest
            const int leading = CountLeadingZeros(v);
            assert(shift <= 64 || leading <= 1);
            v = ShiftLeft(v, leading);
            exponent -= leading;
        }
    }
    return {a.negative, exponent, v};
}

[[gnu::noinline]] constexpr SoftExtended Add(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return QuietNaN(a, b);
    if (a.IsInfinity()) {
        if (b.IsInfinity() && a.Negative() != b.Negative()) return SoftExtended::DefaultNaN();
        return a;
    }
    if (b.IsInfinity()) return b;
    if (a.IsZero()) return b.IsZero() ? SoftExtended::Zero(a.Negative() && b.Negative()) : b;
    if (b.IsZero()) return a;
    const WideSum sum = SumOf(a.Unpack(), b.Unpack());
    return SoftExtended::RoundPack(sum.negative, sum.exponent, High(sum.significand),
                                   Low(sum.significand));
}

// RoundPack for a result whose exponent is normal before rounding; false
// where it is not, or where rounding carries it to overflow.
[[gnu::always_inline]] constexpr bool RoundNormal(bool negative, int exponent,
                                                  std::uint64_t significand, std::uint64_t extra,
                                                  SoftExtended& result) {
    if (static_cast<unsigned>(exponent - 1) >= SoftExtended::kMaxExponent - 1) return false;
    const RoundedSignificand rounded = RoundToNearestEven(exponent, significand, extra);
    if (rounded.exponent == SoftExtended::kMaxExponent) return false;
    result = SoftExtended::FromBits(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | rounded.exponent),
        rounded.significand);
    return true;
}

}  // namespace soft_detail

constexpr SoftExtended SoftExtended::RoundPack(bool negative, int exponent,
                                               std::uint64_t significand, std::uint64_t extra) {
    using soft_detail::U128;
    assert(significand >= kIntegerBit || (significand == 0 && extra == 0));
    SoftExtended result;
    if (significand != 0 &&
        soft_detail::RoundNormal(negative, exponent, significand, extra, result)) {
        return result;
    }
    if (significand == 0) return Zero(negative);
    if (exponent <= 0) {
        // Denormalised to the least exponent; the integer bit goes, so
        // rounding cannot carry out of the top.
        const U128 shifted = soft_detail::ShiftRightJam(
            (static_cast<U128>(significand) << 64) | extra, 1 - exponent);
        significand = soft_detail::High(shifted);
        extra = soft_detail::Low(shifted);
        exponent = 0;
    }
    soft_detail::RoundedSignificand rounded =
        soft_detail::RoundToNearestEven(exponent, significand, extra);
    // A subnormal that rounded up to the integer bit is the smallest normal.
    if (rounded.exponent == 0 && rounded.significand >= kIntegerBit) rounded.exponent = 1;
    if (rounded.exponent >= kMaxExponent) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | rounded.exponent),
                    rounded.significand);
}

constexpr SoftExtended SoftExtended::FromInteger(long long value) {
    if (value == 0) return {};
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kBias + 63 - shift)),
                    magnitude << shift);
}

constexpr SoftExtended SoftExtended::FromDouble(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (e == 0x7FF) {
        if (fraction == 0) return Infinity(negative);
        return FromBits(sign | kMaxExponent, 0xC000000000000000u | (fraction << 11));
    }
    if (e == 0) {
        if (fraction == 0) return Zero(negative);
        const int shift = std::countl_zero(fraction);
        // fraction * 2^-1074 with the integer bit moved to the top.
        return FromBits(static_cast<std::uint16_t>(sign | (kBias - 1011 - shift)),
                        fraction << shift);
    }
    return FromBits(static_cast<std::uint16_t>(sign | (e - 1023 + kBias)),
                    kIntegerBit | (fraction << 11));
}

constexpr SoftExtended::operator double() const {
    const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
    if (IsNaN()) {
        return std::bit_cast<double>(sign | 0x7FF8000000000000u |
                                     ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1)));
    }
    if (IsInfinity()) return std::bit_cast<double>(sign | 0x7FF0000000000000u);
    if (significand_ == 0) return std::bit_cast<double>(sign);
    const Unpacked u = Unpack();
    // The double's biased exponent; below 1 the value is subnormal there.
    int e = u.exponent - kBias + 1023;
    const int shift = e >= 1 ? 11 : 11 + 1 - e;
    if (shift >= 64 + 11) return std::bit_cast<double>(sign);  // far below half the least
    const soft_detail::U128 wide =
        soft_detail::ShiftRightJam(static_cast<soft_detail::U128>(u.significand) << 64, shift);
    // kept has at most 53 bits, and at most 54 after rounding: no carry out.
    std::uint64_t kept =
        soft_detail::RoundToNearestEven(e, soft_detail::High(wide), soft_detail::Low(wide))
            .significand;
    if (e < 1) {
        // A subnormal double; rounding up into the hidden bit gives the least normal.
        return std::bit_cast<double>(sign | kept);
    }
    if (kept >> 53) {
        kept >>= 1;
        ++e;
    }
    if (e >= 0x7FF) return std::bit_cast<double>(sign | 0x7FF0000000000000u);
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(e) << 52) |
                                 (kept & ((std::uint64_t{1} << 52) - 1)));
}

namespace soft_detail {

// The general forms of - and *, for any operands.
[[gnu::noinline]] constexpr SoftExtended Subtract(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return QuietNaN(a, b);
    return Add(a, -b);
}

[[gnu::noinline]] constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN()) return QuietNaN(a, b);
    if (a.IsInfinity() || b.IsInfinity()) {
        if (a.IsZero() || b.IsZero()) return SoftExtended::DefaultNaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return SoftExtended::Zero(negative);
    const SoftExtended::Unpacked ua = a.Unpack();
    const SoftExtended::Unpacked ub = b.Unpack();
    U128 product = WideProduct(ua.significand, ub.significand);
    int exponent = ua.exponent + ub.exponent - SoftExtended::kBias + 1;
    if (High(product) < SoftExtended::kIntegerBit) {
        product <<= 1;
        --exponent;
    }
    return SoftExtended::RoundPack(negative, exponent, High(product), Low(product));
}

// The fast paths. Nearly every operation of the picture has normal operands
// and a normal result; these handle exactly that case inline, with the same
// rounding as RoundPack, and decline everything else to the general forms.

[[gnu::always_inline]] constexpr bool IsNormal(SoftExtended x) {
    return static_cast<unsigned>(x.Exponent() - 1) < SoftExtended::kMaxExponent - 1;
}

[[gnu::always_inline]] constexpr bool AddNormal(SoftExtended a, SoftExtended b, SoftExtended& sum) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    const WideSum w = SumOf({a.Negative(), a.Exponent(), a.Significand()},
                            {b.Negative(), b.Exponent(), b.Significand()});
    if (w.significand == 0) {
        sum = SoftExtended::Zero(false);
        return true;
    }
    return RoundNormal(w.negative, w.exponent, High(w.significand), Low(w.significand), sum);
}

[[gnu::always_inline]] constexpr bool MultiplyNormal(SoftExtended a, SoftExtended b,
                                                     SoftExtended& product) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    U128 p = WideProduct(a.Significand(), b.Significand());
    int exponent = a.Exponent() + b.Exponent() - SoftExtended::kBias + 1;
    if (High(p) < SoftExtended::kIntegerBit) {
        p <<= 1;
        --exponent;
    }
    return RoundNormal(a.Negative() != b.Negative(), exponent, High(p), Low(p), product);
}

}  // namespace soft_detail

[[gnu::always_inline]] constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    SoftExtended sum;
    if (soft_detail::AddNormal(a, b, sum)) return sum;
    return soft_detail::Add(a, b);
}

[[gnu::always_inline]] constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    SoftExtended difference;
    if (soft_detail::AddNormal(a, -b, difference)) return difference;
    return soft_detail::Subtract(a, b);
}

[[gnu::always_inline]] constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    SoftExtended product;
    if (soft_detail::MultiplyNormal(a, b, product)) return product;
    return soft_detail::Multiply(a, b);
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    using soft_detail::U128;
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN()) return soft_detail::QuietNaN(a, b);
    if (a.IsInfinity()) {
        return b.IsInfinity() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    }
    if (b.IsInfinity()) return SoftExtended::Zero(negative);
    if (b.IsZero()) {
        return a.IsZero() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    }
    if (a.IsZero()) return SoftExtended::Zero(negative);
    const SoftExtended::Unpacked ua = a.Unpack();
    const SoftExtended::Unpacked ub = b.Unpack();
    int exponent = ua.exponent - ub.exponent + SoftExtended::kBias;
    const U128 numerator = static_cast<U128>(ua.significand) << 64;
    const U128 quotient = numerator / ub.significand;
    const std::uint64_t remainder = static_cast<std::uint64_t>(numerator % ub.significand);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    std::uint64_t significand;
    std::uint64_t extra;
    if (soft_detail::High(quotient) != 0) {  // a's significand >= b's: 65 quotient bits
        significand = static_cast<std::uint64_t>(quotient >> 1);
        extra = ((static_cast<std::uint64_t>(quotient) & 1) << 63) | (remainder != 0);
    } else {
        significand = static_cast<std::uint64_t>(quotient);
        --exponent;
        const U128 twice = static_cast<U128>(remainder) << 1;
        extra = remainder == 0            ? 0
                : twice > ub.significand  ? kHalf | 1
                : twice == ub.significand ? kHalf
                                          : 1;
    }
    return SoftExtended::RoundPack(negative, exponent, significand, extra);
}

constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

constexpr bool operator<(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return false;
    if (a.Negative() != b.Negative()) return a.Negative();
    // Same sign: the fields order the magnitudes.
    const bool smallerMagnitude = a.Exponent() != b.Exponent() ? a.Exponent() < b.Exponent()
                                                               : a.Significand() < b.Significand();
    const bool sameMagnitude = a.Exponent() == b.Exponent() && a.Significand() == b.Significand();
    if (sameMagnitude) return false;
    return a.Negative() ? !smallerMagnitude : smallerMagnitude;
}

// The 64 significand bits of x, its integer bit on top.
constexpr std::uint64_t SignificandBits(SoftExtended x) {
    return x.Significand();
}

// The correctly rounded square root.
SoftExtended Sqrt(SoftExtended x);

// The largest whole number not above x, and the smallest not below it.
constexpr SoftExtended Floor(SoftExtended x);
constexpr SoftExtended Ceil(SoftExtended x);

namespace soft_detail {

// x with the fraction bits cleared (toward zero), and whether any were set.
struct Truncated {
    SoftExtended value;
    bool inexact;
};
constexpr Truncated Truncate(SoftExtended x) {
    if (x.IsNaN()) return {QuietNaN(x, x), false};
    if (x.IsInfinity() || x.IsZero()) return {x, false};
    const int unbiased = x.Exponent() - SoftExtended::kBias;
    if (unbiased >= 63) return {x, false};
    if (unbiased < 0) return {SoftExtended::Zero(x.Negative()), true};
    const std::uint64_t fraction = ~std::uint64_t{0} >> (unbiased + 1);
    return {SoftExtended::FromBits(x.SignExponent(), x.Significand() & ~fraction),
            (x.Significand() & fraction) != 0};
}

}  // namespace soft_detail

constexpr SoftExtended Floor(SoftExtended x) {
    const soft_detail::Truncated t = soft_detail::Truncate(x);
    return t.inexact && x.Negative() ? t.value - SoftExtended(1) : t.value;
}

constexpr SoftExtended Ceil(SoftExtended x) {
    const soft_detail::Truncated t = soft_detail::Truncate(x);
    return t.inexact && !x.Negative() ? t.value + SoftExtended(1) : t.value;
}

}  // namespace wavemix
