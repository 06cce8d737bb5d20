// Which form of each of the sine's special steps runs, and that the forms
// agree: UnpackedExtended takes its own friends, found by argument-dependent
// lookup, and every other type the generic steps, whose bits on SoftExtended
// the friends must give.
#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <random>

#include "extended_trig_kernel.h"
#include "soft_extended.h"
#include "test_seed.h"
#include "unpacked_extended.h"

namespace wavemix::trig_detail {
namespace {

// Whether a generic step accepts Number; named with its template argument,
// so that only the generic templates can answer.
template <typename N>
concept GenericHalved = requires(N a) {
    trig_detail::Halved<N>(a);
};
template <typename N>
concept GenericExactProduct = requires(N a) {
    trig_detail::ExactProduct<N>(a, a);
};
template <typename N>
concept GenericAddSmaller = requires(N a) {
    trig_detail::AddSmaller<N>(a, a);
};
template <typename N>
concept GenericSumAndError = requires(N a, N& out) {
    trig_detail::RoundedSumAndError<N>(a, a, out, out);
};
template <typename N>
concept GenericShiftRemoved = requires(N a) {
    trig_detail::RoundingShiftRemoved<N>(a);
};

template <typename N>
constexpr int kGenericSteps = GenericHalved<N> + GenericExactProduct<N> + GenericAddSmaller<N> +
                              GenericSumAndError<N> + GenericShiftRemoved<N>;

// The calls as the kernel makes them, unqualified from this namespace.
template <typename N>
concept HasKernelSteps = requires(N a, N& out) {
    { Halved(a) } -> std::same_as<N>;
    { ExactProduct(a, a) } -> std::same_as<N>;
    { AddSmaller(a, a) } -> std::same_as<N>;
    { RoundedSumAndError(a, a, out, out) } -> std::same_as<bool>;
    { RoundingShiftRemoved(a) } -> std::same_as<N>;
};

// SoftExtended runs all five generic steps; UnpackedExtended none of them,
// and still has all five: its friends.
static_assert(kGenericSteps<SoftExtended> == 5 && HasKernelSteps<SoftExtended>);
static_assert(kGenericSteps<UnpackedExtended> == 0 && HasKernelSteps<UnpackedExtended>);

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

SoftExtended Make(bool negative, int exponent, std::uint64_t significand) {
    return SoftExtended::FromBits(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (SoftExtended::kBias + exponent)),
        significand);
}

// Both numbers' fields, for a failure's message and the comparison.
testing::AssertionResult SameBits(SoftExtended got, SoftExtended want) {
    if (got.SignExponent() == want.SignExponent() && got.Significand() == want.Significand()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << std::hex << "got " << got.SignExponent() << ":" << got.Significand() << ", want "
           << want.SignExponent() << ":" << want.Significand();
}

// The sums at every alignment from 0 to 70 binades, with both signs and
// significands at the corners of the carry, the borrow and the rounding:
// AddSmaller against +, and the one-step sum and error against the generic
// two-sum, where the friend serves the operands.
TEST(KernelStepsTest, UnpackedSumsGiveTheGenericBits) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    int served = 0;
    for (int shift = 0; shift <= 70; ++shift) {
        for (std::uint64_t aBits : {kTop, ~std::uint64_t{0}, kTop | 1, std::uint64_t{0}}) {
            for (std::uint64_t bBits : {kTop, ~std::uint64_t{0}, std::uint64_t{0}}) {
                for (int draw = 0; draw < 16; ++draw) {
                    const int exponent = static_cast<int>(engine() % 41) - 20;
                    const SoftExtended a =
                        Make(draw & 1, exponent, aBits != 0 ? aBits : engine() | kTop);
                    const SoftExtended b =
                        Make(draw & 2, exponent - shift, bBits != 0 ? bBits : engine() | kTop);
                    SCOPED_TRACE(testing::Message()
                                 << std::hex << a.SignExponent() << ":" << a.Significand() << " + "
                                 << b.SignExponent() << ":" << b.Significand());
                    const UnpackedExtended ua(a);
                    const UnpackedExtended ub(b);
                    EXPECT_TRUE(SameBits(SoftExtended(AddSmaller(ua, ub)), a + b));
                    EXPECT_TRUE(SameBits(SoftExtended(AddSmaller(ua, -ub)), a - b));
                    UnpackedExtended sum;
                    UnpackedExtended error;
                    if (RoundedSumAndError(ua, ub, sum, error)) {
                        ++served;
                        const SumAndError<SoftExtended> want = TwoSum(a, b);
                        EXPECT_TRUE(SameBits(SoftExtended(sum), want.sum));
                        EXPECT_TRUE(SameBits(SoftExtended(error), want.error));
                    }
                }
            }
        }
    }
    // Alignments 2 to 64 are served, but for the carries out of the top.
    EXPECT_GT(served, 63 * 4 * 3 * 16 / 2);
    // A zero b leaves a as it is, whatever the zero's exponent field holds.
    const SoftExtended a = Make(true, 3, kTop | 5);
    for (int zeroExponent : {-16383, -40, 2, 3, 4}) {
        const UnpackedExtended zero(Make(false, zeroExponent, 0));
        EXPECT_TRUE(SameBits(SoftExtended(AddSmaller(UnpackedExtended(a), zero)), a))
            << zeroExponent;
    }
}

// Halving, products that fit the significand (whole numbers of k and 64 - k
// bits), and removing the reduction's rounding shift.
TEST(KernelStepsTest, UnpackedExactStepsGiveTheGenericBits) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    for (int k = 1; k <= 63; ++k) {
        for (int draw = 0; draw < 8; ++draw) {
            const std::uint64_t aWhole = (engine() | kTop) >> (64 - k);
            const std::uint64_t bWhole = (engine() | kTop) >> k;
            const SoftExtended a = Make(draw & 1, k - 1 - 30, aWhole << (64 - k));
            const SoftExtended b = Make(draw & 2, 63 - k - 20, bWhole << k);
            SCOPED_TRACE(testing::Message()
                         << std::hex << a.SignExponent() << ":" << a.Significand() << " * "
                         << b.SignExponent() << ":" << b.Significand());
            EXPECT_TRUE(
                SameBits(SoftExtended(ExactProduct(UnpackedExtended(a), UnpackedExtended(b))),
                         ExactProduct(a, b)));
            EXPECT_TRUE(SameBits(SoftExtended(Halved(UnpackedExtended(a))), Halved(a)));
        }
    }
    for (int draw = 0; draw < 64; ++draw) {
        const auto whole =
            static_cast<long long>(engine() >> (24 + draw % 40)) * (draw & 1 ? -1 : 1);
        const SoftExtended shifted = SoftExtended(kRoundingShift) + SoftExtended(whole);
        EXPECT_TRUE(SameBits(SoftExtended(RoundingShiftRemoved(UnpackedExtended(shifted))),
                             RoundingShiftRemoved(shifted)))
            << whole;
    }
}

}  // namespace
}  // namespace wavemix::trig_detail
