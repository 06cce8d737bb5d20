// An x87 extended number held unpacked, for the software sine's inner steps:
// sign, exponent and significand in their own fields, the number normal or
// zero. A zero is a zero significand, whatever the exponent field holds, so
// that a product need not test for zero operands. Its + - * give
// SoftExtended's results bit for bit as long as every result is normal or
// zero. The caller makes sure of that once, for a whole computation, and so
// saves the checks for subnormals, infinities and NaNs, the repacking and the
// out-of-line general paths that each SoftExtended operation carries.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "soft_extended.h"

namespace wavemix {

class UnpackedExtended {
  public:
    constexpr UnpackedExtended() = default;  // +0
    constexpr UnpackedExtended(int value) : UnpackedExtended(SoftExtended(value)) {}
    constexpr UnpackedExtended(double value) : UnpackedExtended(SoftExtended(value)) {}
    // The fields of x: its value where x is normal or zero.
    constexpr explicit UnpackedExtended(SoftExtended x)
        : significand_(x.Significand()), exponent_(x.Exponent()), negative_(x.Negative()) {}

    constexpr explicit operator SoftExtended() const {
        return SoftExtended::FromBits(
            static_cast<std::uint16_t>((negative_ ? 0x8000 : 0) |
                                       (significand_ != 0 ? exponent_ : 0)),
            significand_);
    }
    // The nearest double, as SoftExtended's conversion gives it; inline for
    // a result that is a normal double.
    constexpr explicit operator double() const {
        UnpackedExtended rounded;
        if (!RoundedToDouble(*this, rounded) || rounded.significand_ == 0) {
            return static_cast<double>(static_cast<SoftExtended>(*this));
        }
        // A double keeps the integer bit implicit.
        const auto exponent =
            static_cast<std::uint64_t>(rounded.exponent_ - SoftExtended::kBias + 1023);
        const std::uint64_t fraction = (rounded.significand_ << 1) >> 12;
        return std::bit_cast<double>((negative_ ? std::uint64_t{1} << 63 : 0) | exponent << 52 |
                                     fraction);
    }

    // x rounded to a double's 53 bits as the conversion to double rounds it,
    // and kept unpacked; false where that double would not be normal or zero.
    friend constexpr bool RoundedToDouble(UnpackedExtended x, UnpackedExtended& rounded) {
        if (x.significand_ == 0) {
            rounded = x;
            return true;
        }
        // The double's biased exponent; up to 2045 a rounding carry stays finite.
        const int exponent = x.exponent_ - SoftExtended::kBias + 1023;
        if (exponent < 1 || exponent > 2045) return false;
        // kept has at most 54 bits, the 54th where all ones rounded up.
        const std::uint64_t kept =
            soft_detail::RoundToNearestEven(exponent, x.significand_ >> 11, x.significand_ << 53)
                .significand;
        const bool carry = (kept >> 53) != 0;
        rounded.significand_ = carry ? SoftExtended::kIntegerBit : kept << 11;
        rounded.exponent_ = x.exponent_ + carry;
        rounded.negative_ = x.negative_;
        return true;
    }

    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr int Exponent() const { return exponent_; }

    friend constexpr UnpackedExtended operator-(UnpackedExtended a) {
        a.negative_ = !a.negative_;
        return a;
    }

    [[gnu::always_inline]] friend constexpr UnpackedExtended operator+(UnpackedExtended a,
                                                                       UnpackedExtended b) {
        if (b.significand_ == 0) {
            return a.significand_ == 0 ? Zero(a.negative_ && b.negative_) : a;
        }
        if (a.significand_ == 0) return b;
        const soft_detail::WideSum sum = soft_detail::SumOf(a.Fields(), b.Fields());
        if (sum.significand == 0) return Zero(false);
        return Rounded(sum);
    }

    [[gnu::always_inline]] friend constexpr UnpackedExtended operator-(UnpackedExtended a,
                                                                       UnpackedExtended b) {
        return a + -b;
    }

    // x / 2, which the caller's normal range keeps exact.
    friend constexpr UnpackedExtended Halved(UnpackedExtended x) {
        assert(x.significand_ == 0 || x.exponent_ > 1);
        --x.exponent_;
        return x;
    }

    // a + b where b is expected to be below a quarter of a in magnitude, as
    // where a polynomial adds its next term to a coefficient: then the sum
    // is SumOf's short form, which needs no ordering and at most one place
    // of normalisation. Any other operands take + out of line.
    [[gnu::always_inline]] friend constexpr UnpackedExtended AddSmaller(UnpackedExtended a,
                                                                        UnpackedExtended b) {
        // A zero b aligns to nothing and leaves a as it is.
        if (a.exponent_ - b.exponent_ < 2 || a.significand_ == 0) return SumOutOfLine(a, b);
        return Rounded(
            soft_detail::SumOf<soft_detail::Operands::TwoBinadesApart>(a.Fields(), b.Fields()));
    }

    [[gnu::always_inline]] friend constexpr UnpackedExtended operator*(UnpackedExtended a,
                                                                       UnpackedExtended b) {
        const Product product = NormalisedProduct(a, b);
        return Rounded(product.negative, product.exponent, product.significand, product.extra);
    }

    // a * b where the product has at most 64 significant bits: no rounding.
    [[gnu::always_inline]] friend constexpr UnpackedExtended ExactProduct(UnpackedExtended a,
                                                                          UnpackedExtended b) {
        const Product product = NormalisedProduct(a, b);
        assert(product.extra == 0);
        UnpackedExtended result;
        result.significand_ = product.significand;
        result.exponent_ = product.exponent;
        result.negative_ = product.negative;
        return result;
    }

    // The rounded a + b and exactly what its rounding lost, for b at least two
    // and at most 64 binades below a: then SumOf's short form shifts no bit
    // out, and the bits below the rounding place are the error. False for any
    // other operands, and where the sum carries out of the top, whose error
    // would need a 129th bit.
    [[gnu::always_inline]] friend constexpr bool RoundedSumAndError(UnpackedExtended a,
                                                                    UnpackedExtended b,
                                                                    UnpackedExtended& sum,
                                                                    UnpackedExtended& error) {
        const int shift = a.exponent_ - b.exponent_;
        if (shift < 2 || shift > 64 || a.significand_ == 0 || b.significand_ == 0) return false;
        const soft_detail::WideSum exact =
            soft_detail::SumOf<soft_detail::Operands::TwoBinadesApart>(a.Fields(), b.Fields());
        if (exact.exponent > a.exponent_) return false;
        sum = Rounded(exact);
        const std::uint64_t high = soft_detail::High(exact.significand);
        const std::uint64_t low = soft_detail::Low(exact.significand);
        if (low == 0) {
            error = Zero(false);  // as the two-sums give for an exact sum
            return true;
        }
        // Rounded up where the rounding changed the significand (or carried
        // it into the next binade).
        const bool up = sum.significand_ != high;
        const std::uint64_t lost = up ? 0 - low : low;
        const int leading = std::countl_zero(lost);
        error.significand_ = lost << leading;
        error.exponent_ = exact.exponent - 64 - leading;
        error.negative_ = a.negative_ != up;
        return true;
    }

    // For constants only, which are computed when compiling.
    friend constexpr UnpackedExtended operator/(UnpackedExtended a, UnpackedExtended b) {
        return UnpackedExtended(SoftExtended(a) / SoftExtended(b));
    }

    // shifted - 1.5 * 2^63 for a shifted within 2^62 of it: that difference
    // is the whole number in the low significand bits, exactly.
    friend constexpr UnpackedExtended RoundingShiftRemoved(UnpackedExtended shifted) {
        assert(shifted.exponent_ == SoftExtended::kBias + 63);
        return UnpackedExtended(
            SoftExtended(static_cast<long long>(shifted.significand_ - 0xC000000000000000u)));
    }

    // Both normal or zero: the exponent and significand order the
    // magnitudes, and a zero is below any other magnitude whatever its fields.
    friend constexpr bool operator<(UnpackedExtended a, UnpackedExtended b) {
        const bool negativeA = a.negative_ && a.significand_ != 0;
        const bool negativeB = b.negative_ && b.significand_ != 0;
        if (negativeA != negativeB) return negativeA;
        const soft_detail::U128 magnitudeA = a.Magnitude();
        const soft_detail::U128 magnitudeB = b.Magnitude();
        return negativeA ? magnitudeB < magnitudeA : magnitudeA < magnitudeB;
    }

  private:
    [[gnu::noinline]] static constexpr UnpackedExtended SumOutOfLine(UnpackedExtended a,
                                                                     UnpackedExtended b) {
        return a + b;
    }

    // The exact product of two significands, its top bit at the top of
    // significand and its low half in extra.
    struct Product {
        bool negative;
        int exponent;
        std::uint64_t significand;
        std::uint64_t extra;
    };
    [[gnu::always_inline]] static constexpr Product NormalisedProduct(UnpackedExtended a,
                                                                      UnpackedExtended b) {
        const soft_detail::U128 product = soft_detail::WideProduct(a.significand_, b.significand_);
        // Normalised without a branch: the product of two significands with
        // their top bit set has its top bit in one of two places, so the shift
        // is 0 or 1. Low's top bit moves up in two steps, as a shift by 64 is
        // undefined. A zero operand gives a zero significand, which stays zero.
        const std::uint64_t high = soft_detail::High(product);
        const std::uint64_t low = soft_detail::Low(product);
        const unsigned shortBy = 1 - static_cast<unsigned>(high >> 63);
        const std::uint64_t top = (high << shortBy) | ((low >> 1) >> (63 - shortBy));
        return {a.negative_ != b.negative_,
                a.exponent_ + b.exponent_ - SoftExtended::kBias + 1 - static_cast<int>(shortBy),
                top, low << shortBy};
    }

    constexpr soft_detail::U128 Magnitude() const {
        return significand_ == 0 ? 0
                                 : (static_cast<soft_detail::U128>(exponent_) << 64) | significand_;
    }

    static constexpr UnpackedExtended Zero(bool negative) {
        UnpackedExtended zero;
        zero.negative_ = negative;
        return zero;
    }

    constexpr SoftExtended::Unpacked Fields() const { return {negative_, exponent_, significand_}; }

    // The exact sum rounded, as SoftExtended rounds a normal result; the
    // caller keeps that result normal.
    [[gnu::always_inline]] static constexpr UnpackedExtended Rounded(soft_detail::WideSum sum) {
        return Rounded(sum.negative, sum.exponent, soft_detail::High(sum.significand),
                       soft_detail::Low(sum.significand));
    }
    [[gnu::always_inline]] static constexpr UnpackedExtended Rounded(bool negative, int exponent,
                                                                     std::uint64_t significand,
                                                                     std::uint64_t extra) {
        const soft_detail::RoundedSignificand rounded =
            soft_detail::RoundToNearestEven(exponent, significand, extra);
        assert(rounded.significand == 0 ||
               (rounded.exponent >= 1 && rounded.exponent < SoftExtended::kMaxExponent));
        UnpackedExtended result;
        result.significand_ = rounded.significand;
        result.exponent_ = rounded.exponent;
        result.negative_ = negative;
        return result;
    }

    std::uint64_t significand_ = 0;
    int exponent_ = 0;
    bool negative_ = false;
};

constexpr std::uint64_t SignificandBits(UnpackedExtended x) {
    return x.Significand();
}

}  // namespace wavemix
