// The extended logarithm against the C library's logl.
#include "extended_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "extended_long_double.h"

namespace wavemix {
namespace {

// Within a few units of the 64-bit significand's last place.
constexpr long double kRelativeTolerance = 0x1p-61L;

TEST(ExtendedLogTest, MatchesLibrary) {
    // Some C libraries (emscripten's, where long double is quad) compute logl
    // in double precision: too coarse to judge the extended logarithm by.
    constexpr long double kLn2 = 0xb.17217f7d1cf79acp-4L;  // ln 2 to 64 bits
    if (std::fabs(logl(2.0L) - kLn2) > 0x1p-64L) {
        GTEST_SKIP() << "this C library's logl is less precise than the extended format";
    }
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> exponent(-60, 60);
    std::vector<long double> arguments = {1, 2, 0.5L, 10, 1e-19L, 0.7071L, 1.4142L, 3.14159L, 720};
    for (int i = 0; i < 2000; ++i) arguments.push_back(std::exp2l(exponent(random)));
    for (const long double x : arguments) {
        SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
        const long double got = test::ToLongDouble(LogExtended(test::FromLongDouble(x)));
        const long double want = logl(test::ToLongDouble(test::FromLongDouble(x)));
        EXPECT_LE(std::fabs(got - want), kRelativeTolerance * std::fmax(std::fabs(want), 1e-3L))
            << "got " << static_cast<double>(got);
    }
    EXPECT_EQ(LogExtended(1), Extended(0));
}

TEST(ExtendedLogTest, OutsideItsDomainGivesNaN) {
    for (const Extended x : {Extended(0), Extended(-1), Extended(1) / Extended(0)}) {
        EXPECT_TRUE(IsNaN(LogExtended(x)));
    }
}

}  // namespace
}  // namespace wavemix
