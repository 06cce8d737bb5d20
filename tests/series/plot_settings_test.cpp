#include "plot_settings.h"

#include <gtest/gtest.h>

namespace wavemix {
namespace {

// Everything else takes these facts from their one home, so this is where
// they are pinned: the window's ranges and start values.
TEST(PlotSettingsTest, RangesAndStartValues) {
    const struct {
        const char* name;
        SettingRange got;
        SettingRange want;
    } ranges[] = {
        {"angle", kAngleRange, {0, 720, 0}},
        {"term count", kTermCountRange, {2, 16, 2}},
        {"radius", kRadiusRange, {40, 100, 70}},
        {"function type", kFunctionTypeRange, {0, 10, 2}},
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(r.got.minimum, r.want.minimum) << r.name;
        EXPECT_EQ(r.got.maximum, r.want.maximum) << r.name;
        EXPECT_EQ(r.got.start, r.want.start) << r.name;
    }
    EXPECT_FALSE(kShowCurveAtStart);
}

TEST(PlotSettingsTest, DefaultSettingsAreTheStartValues) {
    const PlotSettings start;
    EXPECT_EQ(start.angle, 0.0);
    EXPECT_EQ(start.termCount, 2);
    EXPECT_EQ(start.radius, 70);
    EXPECT_EQ(start.functionType, 2);
    EXPECT_FALSE(start.showCurve);
}

}  // namespace
}  // namespace wavemix
