// The fast extended sine and cosine against the C library's sinl and cosl, on
// every argument the picture forms and on random ones of the same range.
#include "extended_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "basics.h"
#include "extended_long_double.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "test_seed.h"

namespace wavemix {
namespace {

// The routine may differ from sinl/cosl by this many units in the last place.
constexpr long double kMaxUlps = 2;

// One unit in the last place of an extended number (64-bit significand) of
// the magnitude of `v`. Where long double is wider, sinl's more exact result
// is measured in the same units.
long double Ulp(long double v) {
    constexpr int kExtendedDigits = 64;
    if (v == 0) return std::numeric_limits<long double>::denorm_min();
    return std::ldexp(1.0L, std::ilogb(v) - (kExtendedDigits - 1));
}

// Error of `got` against `want` in units of the last place of `want`.
long double UlpError(long double got, long double want) {
    return std::fabs(got - want) / Ulp(want);
}

// Collects the worst error over many arguments and reports the first few
// failing ones, so that a fault does not flood the output.
class UlpChecker {
  public:
    void Check(Extended x) {
        const long double lx = test::ToLongDouble(x);
        Check("SinExtended", lx, test::ToLongDouble(SinExtended(x)), sinl(lx));
        Check("CosExtended", lx, test::ToLongDouble(CosExtended(x)), cosl(lx));
    }

    long double WorstUlps() const { return worst_; }
    long count() const { return count_; }

  private:
    void Check(const char* name, long double x, long double got, long double want) {
        ++count_;
        const long double error = UlpError(got, want);
        if (error > worst_) worst_ = error;
        if (error > kMaxUlps && ++failures_ <= 10) {
            ADD_FAILURE() << name << "(" << FormatLong(x) << ") = " << FormatLong(got) << ", want "
                          << FormatLong(want) << " (" << static_cast<double>(error) << " ulp)";
        }
    }

    static std::string FormatLong(long double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.21Lg", v);
        return text;
    }

    long double worst_ = 0;
    long count_ = 0;
    int failures_ = 0;
};

TEST(ExtendedTrigTest, ZeroGivesExactlyZeroAndOne) {
    EXPECT_EQ(test::ToLongDouble(SinExtended(Extended(0.0))), 0.0L);
    EXPECT_EQ(test::ToLongDouble(CosExtended(Extended(0.0))), 1.0L);
    EXPECT_EQ(test::ToLongDouble(CosExtended(Extended(-0.0))), 1.0L);
}

// Every pointer angle: (frequency * theta) * DegToRad for the frequencies of
// all eleven series (1..31) and every whole angle of the window.
TEST(ExtendedTrigTest, PointerAnglesMatchLibrary) {
    UlpChecker checker;
    for (int frequency = 1; frequency <= 31; ++frequency) {
        for (int degrees = 0; degrees <= 720; ++degrees) {
            const double theta = degrees;
            checker.Check(Extended(frequency) * Extended(theta) * DegToRad);
        }
    }
    std::printf("pointer angles: %ld values, worst %.3f ulp\n", checker.count(),
                static_cast<double>(checker.WorstUlps()));
}

// Every curve column: the column angle j / scale is stored as a double, then
// (frequency * angle) * DegToRad, for the scales of the window's plot width
// at every radius, to the last column the curve reaches.
TEST(ExtendedTrigTest, CurveColumnAnglesMatchLibrary) {
    UlpChecker checker;
    for (int radius = kRadiusRange.minimum; radius <= kRadiusRange.maximum; ++radius) {
        const PlotGeometry g = ComputePlotGeometry(kPlotWidth, kPlotHeight, radius);
        for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
            const double x = static_cast<double>(Extended(j) / Extended(g.scale));
            for (int frequency = 1; frequency <= 31; ++frequency) {
                checker.Check(Extended(frequency) * Extended(x) * DegToRad);
            }
        }
    }
    std::printf("curve columns: %ld values, worst %.3f ulp\n", checker.count(),
                static_cast<double>(checker.WorstUlps()));
}

TEST(ExtendedTrigTest, RandomArgumentsMatchLibrary) {
    const std::uint64_t seed = test::TestSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<long double> wide(-400.0L, 400.0L);
    std::uniform_real_distribution<long double> small(-1e-3L, 1e-3L);
    UlpChecker checker;
    for (int i = 0; i < 200000; ++i) {
        checker.Check(test::FromLongDouble(wide(engine)));
        checker.Check(test::FromLongDouble(small(engine)));
    }
    std::printf("random: %ld values, worst %.3f ulp\n", checker.count(),
                static_cast<double>(checker.WorstUlps()));
}

// Close to multiples of pi/2 the result is tiny (or its complement is), and a
// short reduction would lose every bit there.
TEST(ExtendedTrigTest, NearMultiplesOfHalfPi) {
    UlpChecker checker;
    const long double halfPi = 1.5707963267948966192313216916397514L;
    for (int k = -250; k <= 250; ++k) {
        const long double nearest = k * halfPi;
        long double x = nearest;
        for (int step = 0; step < 8; ++step) {
            checker.Check(test::FromLongDouble(x));
            checker.Check(test::FromLongDouble(-x));
            x = std::nextafter(x, std::numeric_limits<long double>::infinity());
        }
    }
    std::printf("near k*pi/2: worst %.3f ulp\n", static_cast<double>(checker.WorstUlps()));
}

// A narrow plot of the tool stretches the curve's angles to a few thousand
// radians: a second split of pi/2 serves them to 2^24, as exactly as the
// first. Beyond, and for infinities and NaNs, both give the x87's default
// NaN, whichever Extended type computes them.
TEST(ExtendedTrigTest, LargeAndSpecialArguments) {
    UlpChecker checker;
    for (double x : {2048.0, 2048.5, 4285.0, 1e6, -1e6, 0x1p24 - 1}) checker.Check(x);
    std::printf("wide reduction: worst %.3f ulp\n", static_cast<double>(checker.WorstUlps()));
    const double beyond[] = {0x1p24,
                             -0x1p24,
                             1e18,
                             0x1p70,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double x : beyond) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        for (Extended y : {SinExtended(x), CosExtended(x)}) {
            EXPECT_TRUE(IsNaN(y));
            EXPECT_EQ(SignificandBits(y), 0xC000000000000000u);
            EXPECT_TRUE(std::signbit(test::ToLongDouble(y)));
        }
    }
}

}  // namespace
}  // namespace wavemix
