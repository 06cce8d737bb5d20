#include "step_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace wavemix {
namespace {

// The ranges of the three fields: angle, term count, radius.
struct Range {
    int minimum, maximum;
};
constexpr Range kAngle{0, 720};
constexpr Range kTerms{2, 16};
constexpr Range kRadius{40, 100};

TEST(StepValueTest, StepsClampAndReportOnlyChanges) {
    struct Case {
        Range range;
        int start;
        int delta;
        int want;
        bool wantChanged;
    };
    const Case cases[] = {
        {kTerms, 15, +1, 16, true},    {kTerms, 16, +1, 16, false},  {kTerms, 2, -1, 2, false},
        {kTerms, 3, -1, 2, true},      {kRadius, 40, -1, 40, false}, {kRadius, 100, +1, 100, false},
        {kAngle, 720, +1, 720, false}, {kAngle, 0, -1, 0, false},    {kAngle, 719, +1, 720, true},
    };
    for (const Case& c : cases) {
        StepValue value(c.range.minimum, c.range.maximum, c.start);
        const bool changed = value.Step(c.delta);
        EXPECT_EQ(value.Value(), c.want) << "range " << c.range.minimum << ".." << c.range.maximum
                                         << ", " << c.start << " step " << c.delta;
        EXPECT_EQ(changed, c.wantChanged) << c.start << " step " << c.delta << " changed";
    }
}

TEST(StepValueTest, SetClampsAndRoundsHalvesToEven) {
    struct Case {
        int start;
        double set;
        int want;
        bool wantChanged;
    };
    const Case cases[] = {
        {0, 721, 720, true},   {0, -3, 0, false},     {10, -3, 0, true},    {0, 2.5, 2, true},
        {0, 3.5, 4, true},     {0, 719.5, 720, true}, {7, 7, 7, false},     {7, 6.5, 6, true},
        {7, 7.4999, 7, false}, {0, 1e300, 720, true}, {5, -1e300, 0, true},
    };
    for (const Case& c : cases) {
        StepValue angle(kAngle.minimum, kAngle.maximum, c.start);
        const bool changed = angle.Set(c.set);
        EXPECT_EQ(angle.Value(), c.want) << "Set(" << c.set << ") from " << c.start;
        EXPECT_EQ(changed, c.wantChanged) << "Set(" << c.set << ") from " << c.start << " changed";
    }
}

TEST(StepValueTest, NoInputLeavesTheRange) {
    // A term count or radius outside its range must never reach the picture,
    // whatever is set.
    const double inputs[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e19, -1e19};
    for (const double input : inputs) {
        StepValue terms(kTerms.minimum, kTerms.maximum, 2);
        terms.Set(input);
        EXPECT_GE(terms.Value(), kTerms.minimum) << "Set(" << input << ")";
        EXPECT_LE(terms.Value(), kTerms.maximum) << "Set(" << input << ")";
    }
}

}  // namespace
}  // namespace wavemix
