// The limit functions against the partial sums themselves at a high number
// of terms, formed from the series' own term rules.
#include "series_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "series_catalog.h"

namespace wavemix {
namespace {

// The first n terms of `type` at `degrees`, in plain doubles: far more
// precise than the 10^-3 asked of them.
double PartialSumOf(FunctionType type, int n, double degrees) {
    const double x = degrees * std::numbers::pi / 180;
    double sum = std::sin(x);
    for (int k = 2; k <= n; ++k) {
        const TermRule term = kSeries[type].termRule(k);
        const double value = std::sin(term.frequency * x) / term.divisor;
        sum += term.negative ? -value : value;
    }
    return sum;
}

constexpr int kManyTerms = 10000;

// How far an angle lies from the nearest jump of the limit.
double DistanceToJump(FunctionType type, double degrees) {
    double distance = 1e9;
    for (const double jump : LimitJumps(type, -360, 1080)) {
        distance = std::fmin(distance, std::fabs(jump - degrees));
    }
    return distance;
}

TEST(SeriesLimitTest, OnlySeriesWithShrinkingTermsConverge) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        EXPECT_EQ(HasLimit(type), type >= 2) << "type " << type;
    }
    EXPECT_FALSE(HasLimit(-1));
    EXPECT_FALSE(HasLimit(kSeriesCount));
    EXPECT_TRUE(LimitJumps(0, 0, 720).empty());
}

// Away from the jumps, 10000 terms come within 10^-3 of the limit (their
// tails shrink like 1 / (n times the distance to a jump)).
TEST(SeriesLimitTest, PartialSumsOfManyTermsReachTheLimit) {
    for (FunctionType type = 2; type < kSeriesCount; ++type) {
        int checked = 0;
        for (double degrees = 0; degrees <= 720; degrees += 7.5) {
            if (DistanceToJump(type, degrees) < 10) continue;
            ++checked;
            EXPECT_NEAR(LimitAt(type, degrees), PartialSumOf(type, kManyTerms, degrees), 1e-3)
                << "type " << type << " at " << degrees << "°";
        }
        EXPECT_GT(checked, 40) << "type " << type;
    }
}

// Where the limit jumps, the series' value is the middle of the two sides,
// the sides are the limits of the values beside the jump, and they differ.
TEST(SeriesLimitTest, JumpsHaveTheSeriesValueBetweenTheirSides) {
    const struct {
        FunctionType type;
        std::vector<double> jumps;  // in [0, 720]
        double size;                // above minus below
    } cases[] = {
        {2, {0, 360, 720}, std::numbers::pi},
        {3, {90, 270, 450, 630}, -std::numbers::pi / 2},
        {4, {180, 540}, -std::numbers::pi},
        {5, {90, 270, 450, 630}, std::numbers::pi},
        {6, {0, 180, 360, 540, 720}, std::numbers::pi / 2},
        {7, {0, 180, 360, 540, 720}, std::numbers::pi},
        {8, {0, 360, 720}, std::numbers::pi / 2},
        {9, {}, 0},
        {10, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EXPECT_EQ(LimitJumps(c.type, 0, 720), c.jumps);
        for (const double jump : c.jumps) {
            SCOPED_TRACE(testing::Message() << "jump at " << jump << "°");
            const double below = LimitApproaching(c.type, jump, Approach::kFromBelow);
            const double above = LimitApproaching(c.type, jump, Approach::kFromAbove);
            // Types 6 and 7 alternate the direction of their jumps.
            const double sign = (c.type == 6 || c.type == 7) && std::fmod(jump, 360) != 0 ? -1 : 1;
            EXPECT_NEAR(above - below, sign * c.size, 1e-12);
            EXPECT_NEAR(below, LimitAt(c.type, jump - 1e-7), 1e-5);
            EXPECT_NEAR(above, LimitAt(c.type, jump + 1e-7), 1e-5);
            EXPECT_NEAR(LimitAt(c.type, jump), PartialSumOf(c.type, 200, jump), 1e-9);
        }
    }
}

// Without jumps, both sides are the value itself, everywhere.
TEST(SeriesLimitTest, ContinuousLimitsHaveEqualSides) {
    for (const FunctionType type : {9, 10}) {
        for (double degrees = 0; degrees <= 720; degrees += 45) {
            EXPECT_EQ(LimitApproaching(type, degrees, Approach::kFromBelow),
                      LimitAt(type, degrees));
            EXPECT_EQ(LimitApproaching(type, degrees, Approach::kFromAbove),
                      LimitAt(type, degrees));
        }
    }
    EXPECT_NEAR(LimitAt(9, 90), std::numbers::pi * std::numbers::pi / 8, 1e-15);
}

}  // namespace
}  // namespace wavemix
