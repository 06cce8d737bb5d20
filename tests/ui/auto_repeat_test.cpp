#include "auto_repeat.h"

#include <gtest/gtest.h>

namespace wavemix {
namespace {

TEST(AutoRepeatTest, StepsFallDueAfter400ThenEvery100Ms) {
    AutoRepeat repeat;
    repeat.Press(1000);
    EXPECT_EQ(repeat.NextDueMs(), 1400);
    // Wake-up time -> whether a step is due, and when the next one is.
    struct Case {
        long wake;
        bool wantDue;
        long wantNext;
    };
    const Case cases[] = {
        {1399, false, 1400},  // too early: nothing
        {1400, true, 1500},   // the first repeat
        {1530, true, 1600},   // late by 30 ms: the grid of the press is kept
        {1600, true, 1700},
        {1950, true, 2050},  // late by more than a period: one step, no catch-up
        {2049, false, 2050},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repeat.TakeDue(c.wake), c.wantDue) << "TakeDue(" << c.wake << ")";
        EXPECT_EQ(repeat.NextDueMs(), c.wantNext) << "after TakeDue(" << c.wake << ")";
    }
}

TEST(AutoRepeatTest, ReleaseEndsTheSteps) {
    AutoRepeat repeat;
    repeat.Press(0);
    repeat.Release();
    EXPECT_FALSE(repeat.Held());
    EXPECT_FALSE(repeat.TakeDue(10'000));
    // A new press starts a new schedule.
    repeat.Press(20'000);
    EXPECT_FALSE(repeat.TakeDue(20'399));
    EXPECT_TRUE(repeat.TakeDue(20'400));
}

}  // namespace
}  // namespace wavemix
