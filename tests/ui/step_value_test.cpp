/*
 * Checks that StepValue keeps a number inside its range by running tables of a start value, an
 * input and an expected result through Step and Set. Both calls return whether the value changed,
 * so each row pins down the value and that report together. Each row builds its own StepValue, so
 * the rows do not depend on their order.
 */
#include "step_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot_settings.h"

namespace wavemix {
namespace {

// The ranges of the three fields and their ends.
constexpr SettingRange kAngle = kAngleRange;
constexpr SettingRange kTerms = kTermCountRange;
constexpr SettingRange kRadius = kRadiusRange;
constexpr int kMaxAngle = kAngle.maximum;
constexpr int kMaxTerms = kTerms.maximum;
constexpr int kMinTerms = kTerms.minimum;

TEST(StepValueTest, StepsClampAndReportOnlyChanges) {
    struct Case {
        SettingRange range;
        int start;
        int delta;
        int want;
        bool wantChanged;
    };
    // A step that arrives at an end counts as a change, one that pushes outwards from it does not:
    // up from kMaxTerms - 1 gives true, up from kMaxTerms gives false.
    const Case cases[] = {
        {kTerms, kMaxTerms - 1, +1, kMaxTerms, true},
        {kTerms, kMaxTerms, +1, kMaxTerms, false},
        {kTerms, kMinTerms, -1, kMinTerms, false},
        {kTerms, kMinTerms + 1, -1, kMinTerms, true},
        {kRadius, kRadius.minimum, -1, kRadius.minimum, false},
        {kRadius, kRadius.maximum, +1, kRadius.maximum, false},
        {kAngle, kMaxAngle, +1, kMaxAngle, false},
        {kAngle, kAngle.minimum, -1, kAngle.minimum, false},
        {kAngle, kMaxAngle - 1, +1, kMaxAngle, true},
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
    // 2.5 goes down to 2 and 3.5 up to 4, and kMaxAngle - 0.5 reaches kMaxAngle only while that
    // maximum is even. The rows write the lower end as 0, so they need an angle range that starts
    // there.
    const Case cases[] = {
        {0, kMaxAngle + 1, kMaxAngle, true},
        {0, -3, 0, false},
        {10, -3, 0, true},
        {0, 2.5, 2, true},
        {0, 3.5, 4, true},
        {0, kMaxAngle - 0.5, kMaxAngle, true},  // an even maximum
        {7, 7, 7, false},
        {7, 6.5, 6, true},
        {7, 7.4999, 7, false},
        {0, 1e300, kMaxAngle, true},
        {5, -1e300, 0, true},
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
        StepValue terms(kTerms.minimum, kTerms.maximum, kTerms.start);
        // The result for NaN and the returned flag are left open; only the bounds count. 1e19 lies
        // beyond a signed 64-bit integer, about 9.2e18, so converting before clamping would be
        // undefined.
        terms.Set(input);
        EXPECT_GE(terms.Value(), kTerms.minimum) << "Set(" << input << ")";
        EXPECT_LE(terms.Value(), kTerms.maximum) << "Set(" << input << ")";
    }
}

}  // namespace
}  // namespace wavemix
