// The software sine and cosine against the same steps on the x87, bit for
// bit: on every argument the window's picture forms, on random ones from the
// smallest magnitudes to beyond the reduction, and on the cases where the
// software takes its checked path (tiny arguments, specials).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "basics.h"
#include "differential.h"
#include "extended_trig.h"
#include "extended_trig_kernel.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "test_seed.h"
#include "unpacked_extended.h"

namespace wavemix {
namespace {

// Reports the first few arguments whose results differ.
class SameBits {
  public:
    void Check(long double x) {
        const SoftExtended soft = test::ToSoftware(test::BitsOf(x));
        for (int quarterTurns : {0, 1}) {
            const test::ExtendedBits want =
                test::BitsOf(quarterTurns == 0 ? SinExtended(x) : CosExtended(x));
            const test::ExtendedBits got =
                test::BitsOf(trig_detail::SoftTurnedSine(soft, quarterTurns));
            ++count_;
            if (got != want && ++failures_ <= 10) {
                ADD_FAILURE() << (quarterTurns == 0 ? "sin(" : "cos(")
                              << test::Describe(test::BitsOf(x)) << ") = " << test::Describe(got)
                              << ", the x87 gives " << test::Describe(want);
            }
        }
    }
    long count() const { return count_; }

  private:
    long count_ = 0;
    int failures_ = 0;
};

TEST(SoftTrigDifferentialTest, EveryAngleOfThePicture) {
    SameBits check;
    for (int frequency = 1; frequency <= 31; ++frequency) {
        for (int degrees = 0; degrees <= 720; ++degrees) {
            check.Check(Extended(frequency) * Extended(degrees) * DegToRad);
        }
        for (int radius = kRadiusRange.minimum; radius <= kRadiusRange.maximum; ++radius) {
            const PlotGeometry g = ComputePlotGeometry(kPlotWidth, kPlotHeight, radius);
            for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
                const double x = static_cast<double>(Extended(j) / Extended(g.scale));
                check.Check(Extended(frequency) * Extended(x) * DegToRad);
            }
        }
    }
    std::printf("picture angles: %ld results\n", check.count());
}

TEST(SoftTrigDifferentialTest, RandomMagnitudesAndSpecials) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    // Magnitudes spread evenly over their exponents, from below where the
    // software leaves its fast steps to beyond the reduction.
    std::uniform_int_distribution<int> exponent(-2100, 26);
    std::uniform_int_distribution<std::uint64_t> bits;
    SameBits check;
    for (int i = 0; i < 300000; ++i) {
        const long double x = std::ldexp(static_cast<long double>(bits(engine) | (1ull << 63)),
                                         exponent(engine) - 64);
        check.Check(bits(engine) & 1 ? -x : x);
    }
    // Next to multiples of pi/2, where the reduction cancels the most.
    const long double halfPi = 1.5707963267948966192313216916397514L;
    for (int k = -3000; k <= 3000; k += 7) {
        long double x = k * halfPi;
        for (int step = 0; step < 4; ++step) {
            check.Check(x);
            x = std::nextafter(x, std::numeric_limits<long double>::infinity());
        }
    }
    constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
    for (long double x : {0.0L, -0.0L, std::numeric_limits<long double>::denorm_min(),
                          std::numeric_limits<long double>::min(), 0x1p-2000L, -0x1p-2001L, 2048.0L,
                          std::nextafter(2048.0L, 0.0L), 0x1p24L, std::nextafter(0x1p24L, 0.0L),
                          kInfinity, -kInfinity, std::numeric_limits<long double>::quiet_NaN()}) {
        check.Check(x);
    }
    std::printf("random and special: %ld results\n", check.count());
}

// The unpacked type's one-step sum and rounding error against the x87's
// two-sum, on the operands it serves and those it must decline: every
// alignment from 0 to 70 binades, carries out of the top, a borrow from a
// power of two, and the bits below the rounding place exactly zero, half,
// just above or below half, or random.
TEST(SoftTrigDifferentialTest, OneStepTwoSumMatchesTheX87) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    std::uniform_int_distribution<std::uint64_t> bits;
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    const std::uint64_t firstSignificands[] = {kTop, kTop + 1, ~std::uint64_t{0}, 0};  // 0: random
    long served = 0;
    int failures = 0;
    for (int shift = 0; shift <= 70; ++shift) {
        // The bits of b that land below a's last place.
        const int below = std::min(shift, 64);
        const std::uint64_t belowMask =
            below == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << below) - 1;
        const std::uint64_t half = below == 0 ? 0 : std::uint64_t{1} << (below - 1);
        for (std::uint64_t aSignificand : firstSignificands) {
            for (std::uint64_t lowBits :
                 {std::uint64_t{0}, half, half + 1, half - 1, belowMask, bits(engine)}) {
                for (int signs = 0; signs < 4; ++signs) {
                    for (int draw = 0; draw < 8; ++draw) {
                        const std::uint64_t aBits =
                            aSignificand != 0 ? aSignificand : bits(engine) | kTop;
                        const std::uint64_t bBits =
                            ((bits(engine) | kTop) & ~belowMask) | (lowBits & belowMask) | kTop;
                        long double a = std::ldexp(static_cast<long double>(aBits), -63);
                        long double b = std::ldexp(static_cast<long double>(bBits), -63 - shift);
                        if (signs & 1) a = -a;
                        if (signs & 2) b = -b;
                        const long double sum = a + b;
                        const long double back = sum - b;
                        const long double error = (a - back) + (b - (sum - back));

                        UnpackedExtended gotSum;
                        UnpackedExtended gotError;
                        if (!RoundedSumAndError(UnpackedExtended(test::ToSoftware(test::BitsOf(a))),
                                                UnpackedExtended(test::ToSoftware(test::BitsOf(b))),
                                                gotSum, gotError)) {
                            continue;
                        }
                        ++served;
                        if ((test::BitsOf(SoftExtended(gotSum)) != test::BitsOf(sum) ||
                             test::BitsOf(SoftExtended(gotError)) != test::BitsOf(error)) &&
                            ++failures <= 10) {
                            ADD_FAILURE()
                                << test::Describe(test::BitsOf(a)) << " + "
                                << test::Describe(test::BitsOf(b)) << ": sum "
                                << test::Describe(test::BitsOf(SoftExtended(gotSum))) << " error "
                                << test::Describe(test::BitsOf(SoftExtended(gotError)))
                                << ", the x87 gives " << test::Describe(test::BitsOf(sum))
                                << " and " << test::Describe(test::BitsOf(error));
                        }
                    }
                }
            }
        }
    }
    // Alignments 2 to 64 are served, but for the carries out of the top.
    EXPECT_GT(served, 63 * 4 * 6 * 4 * 8 / 2);
}

// Products of whole numbers of k and of 64 - k or 65 - k bits, where they fit
// 64 bits: the product's top bit lands in either of its two places.
TEST(SoftTrigDifferentialTest, ExactProductMatchesTheX87) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> exponents(-40, 40);
    // A whole number of `width` bits, the top one set.
    const auto Whole = [&](int width) {
        return (bits(engine) | std::uint64_t{1} << 63) >> (64 - width);
    };
    int served = 0;
    int failures = 0;
    for (int k = 1; k <= 63; ++k) {
        for (int draw = 0; draw < 64; ++draw) {
            const std::uint64_t aWhole = Whole(k);
            const std::uint64_t bWhole = Whole(64 - k + (draw & 4 ? 1 : 0));
            if ((static_cast<unsigned __int128>(aWhole) * bWhole) >> 64 != 0) continue;
            ++served;
            long double a = std::ldexp(static_cast<long double>(aWhole), exponents(engine));
            long double b = std::ldexp(static_cast<long double>(bWhole), exponents(engine));
            if (draw & 1) a = -a;
            if (draw & 2) b = -b;
            const long double product = a * b;
            const UnpackedExtended got =
                ExactProduct(UnpackedExtended(test::ToSoftware(test::BitsOf(a))),
                             UnpackedExtended(test::ToSoftware(test::BitsOf(b))));
            if (test::BitsOf(SoftExtended(got)) != test::BitsOf(product) && ++failures <= 10) {
                ADD_FAILURE() << test::Describe(test::BitsOf(a)) << " * "
                              << test::Describe(test::BitsOf(b)) << " = "
                              << test::Describe(test::BitsOf(SoftExtended(got)))
                              << ", the x87 gives " << test::Describe(test::BitsOf(product));
            }
        }
    }
    EXPECT_GT(served, 63 * 64 * 5 / 8);
}

}  // namespace
}  // namespace wavemix
