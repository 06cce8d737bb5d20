#include "partial_sum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <vector>

#include "extended_long_double.h"
#include "extended_trig.h"
#include "plot_geometry.h"
#include "plot_settings.h"

namespace wavemix {
namespace {

struct Chain {
    FunctionType type;
    int n;
    int R;
    double theta;
    int cx = 160;
    int cy = 282;
};

// The frame of a pointer diagram anchored at (cx, cy) with R pixels per unit.
Frame PixelFrame(const Chain& c) {
    return {static_cast<double>(c.cx), static_cast<double>(c.cy), static_cast<double>(c.R),
            -static_cast<double>(c.R)};
}

PartialSum SumOf(const Chain& c) {
    return PartialSum(c.type, c.n, PixelFrame(c));
}

PointerTips TipsOf(const Chain& c) {
    return SumOf(c).TipsAt(c.theta);
}

// The sum curve's value at column j of a graph with `scale` pixels per degree.
double CurveValue(const Chain& c, int j, double scale) {
    return SumOf(c).ValueAt(static_cast<double>(Extended(j) / Extended(scale)));
}

std::string Describe(const Chain& c) {
    return "type " + std::to_string(c.type) + ", n " + std::to_string(c.n) + ", R " +
           std::to_string(c.R) + ", theta " + std::to_string(c.theta);
}

struct Pixel {
    int x;
    int y;
    bool operator==(const Pixel&) const = default;
};

std::vector<Pixel> TipPixels(const PointerTips& tips, int n) {
    std::vector<Pixel> pixels;
    for (int k = 1; k <= n; ++k) {
        pixels.push_back({RoundHalfEven(tips[k - 1].x), RoundHalfEven(tips[k - 1].y)});
    }
    return pixels;
}

TEST(PartialSumTipsTest, WorkedExample) {
    // Type 2, three terms, R 70 at 30 degrees: pointers at 30, 60 and 90
    // degrees of lengths 70, 35 and 70/3.
    const PointerTips tips = TipsOf({2, 3, 70, 30.0});
    const double wantX[] = {220.6218, 238.1218, 238.1218};
    const double wantY[] = {247.0, 216.6891, 193.3558};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(tips[k - 1].x, wantX[k - 1], 5e-5) << "tip " << k;
        EXPECT_NEAR(tips[k - 1].y, wantY[k - 1], 5e-5) << "tip " << k;
    }
    EXPECT_EQ(TipPixels(tips, 3), (std::vector<Pixel>{{221, 247}, {238, 217}, {238, 193}}));
}

TEST(PartialSumTipsTest, ZeroDegreesLaysTheChainOnTheAxis) {
    struct Case {
        Chain chain;
        std::vector<double> wantX;
    };
    const Case cases[] = {
        // The start settings.
        {{2, 2, 70, 0.0}, {230, 265}},
        // Type 3 folds back and forth: +1/2, -1/4, +1/6, -1/8.
        {{3, 5, 70, 0.0}, {230, 265, 247.5, 259.16666666666669, 250.41666666666669}},
        // A negative amplitude points back.
        {{4, 2, 70, 0.0}, {230, 195}},
        // Sixteen unit pointers reach far past the plot area.
        {{1, 16, 70, 0.0},
         {230, 300, 370, 440, 510, 580, 650, 720, 790, 860, 930, 1000, 1070, 1140, 1210, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.chain));
        const PointerTips tips = TipsOf(c.chain);
        for (int k = 1; k <= c.chain.n; ++k) {
            EXPECT_NEAR(tips[k - 1].x, c.wantX[k - 1], 1e-9) << "tip " << k;
            EXPECT_EQ(tips[k - 1].y, c.chain.cy) << "tip " << k;
        }
    }
}

TEST(PartialSumTipsTest, HalvesRoundToTheEvenPixel) {
    struct Case {
        Chain chain;
        double tipX3;
        int pixel;
    };
    const Case cases[] = {
        {{3, 5, 70, 0.0, 160, 282}, 247.5, 248},
        {{3, 5, 50, 0.0, 120, 282}, 182.5, 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.chain));
        const PointerTips tips = TipsOf(c.chain);
        EXPECT_EQ(tips[2].x, c.tipX3);
        EXPECT_EQ(RoundHalfEven(tips[2].x), c.pixel);
    }
}

TEST(PartialSumTipsTest, NinetyDegrees) {
    // Pointer 1 points straight up; pointer 2 of type 0 at 180 degrees points left.
    EXPECT_EQ(TipPixels(TipsOf({0, 2, 70, 90.0}), 2), (std::vector<Pixel>{{160, 212}, {90, 212}}));

    // Type 9 has only odd multiples of 90 degrees, whose cosines vanish up to
    // the last bits: every tip stands on the vertical through the anchor.
    const PointerTips tips = TipsOf({9, 16, 70, 90.0});
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(RoundHalfEven(tips[k - 1].x), 160) << "k " << k;
}

TEST(PartialSumTipsTest, SevenHundredTwentyDegreesMatchesZero) {
    for (FunctionType type = 0; type <= 10; ++type) {
        for (int n = 2; n <= 16; ++n) {
            for (int R : {40, 70, 97, 100}) {
                const Chain at0{type, n, R, 0.0, 2 * R + 20, 282};
                Chain at720 = at0;
                at720.theta = 720.0;
                EXPECT_EQ(TipPixels(TipsOf(at720), n), TipPixels(TipsOf(at0), n))
                    << Describe(at720);
            }
        }
    }
}

TEST(SumCurveValueTest, MeetsTheLastTipBitForBit) {
    // With scale 1 the column j has the angle j exactly; with the default
    // scale 0.9 the column 27 has the angle 30 as a double.
    ASSERT_EQ(static_cast<double>(Extended(27) / Extended(0.9)), 30.0);
    for (FunctionType type = 0; type <= 10; ++type) {
        for (int n : {2, 3, 7, 16}) {
            for (int R : {40, 71, 100}) {
                for (int theta = 1; theta <= 720; theta += 7) {
                    const Chain chain{type, n, R, static_cast<double>(theta), 2 * R + 20, 282};
                    EXPECT_EQ(CurveValue(chain, theta, 1.0), TipsOf(chain)[n - 1].y)
                        << Describe(chain);
                }
            }
            const Chain at30{type, n, 70, 30.0};
            EXPECT_EQ(CurveValue(at30, 27, 0.9), TipsOf(at30)[n - 1].y);
        }
    }
}

// Frames whose partial sums leave a double's normal range: they overflow to
// infinity, pass through the subnormals, or start from a signed zero. The
// value still meets the last tip, which every step computes the checked way.
TEST(SumCurveValueTest, FramesBeyondTheNormalDoublesMeetTheLastTip) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const Frame frames[] = {
        {0, 0, 1, 1e308},     {0, 1.7e308, 1, -1.7e308}, {0, -1e308, 1, 2e307},
        {0, 0, 1, 4e-320},    {0, 3e-308, 1, -2e-308},   {0, -0.0, 1, 0},
        {0, 0.0, 1, -1e-310}, {0, 0, 1, kNaN},
    };
    for (const Frame& frame : frames) {
        for (FunctionType type : {1, 4}) {
            const PartialSum sum(type, kTermCountRange.maximum, frame);
            for (double theta : {0.0, 1.0, 30.0, 90.0, 137.0, 271.5}) {
                const double last = sum.TipsAt(theta)[kTermCountRange.maximum - 1].y;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(sum.ValueAt(theta)),
                          std::bit_cast<std::uint64_t>(last))
                    << "origin " << frame.originY << ", unit " << frame.unitY << ", type " << type
                    << ", theta " << theta << ": want " << last;
            }
        }
    }
}

TEST(SumCurveValueTest, WorkedExampleColumn) {
    const double v = CurveValue({2, 3, 70, 30.0}, 27, 0.9);
    EXPECT_NEAR(v, 193.3558, 5e-5);
    EXPECT_EQ(RoundHalfEven(v), 193);
}

// The curve as a plain loop over the public sine with each term looked up
// anew, which ValueAt must match while it reads the terms once and inlines
// the sine.
double PlainSumValue(const PartialSum& sum, double x, int cy, int R) {
    double v = cy;
    for (int k = 1; k <= sum.TermCount(); ++k) {
        const Extended frequency = sum.TermAt(k).frequency;
        const Extended length = Extended(R) * Extended(sum.TermAt(k).amplitude);
        v = static_cast<double>(v - SinExtended(frequency * Extended(x) * DegToRad) * length);
    }
    return v;
}

TEST(SumCurveTest, EqualsThePlainSumBitForBit) {
    struct Plot {
        int width;
        int R;
    };
    // The window's width at four radii, and a width so narrow that the curve's
    // angles pass the fast sine's range.
    const Plot plots[] = {
        {kPlotWidth, 40}, {kPlotWidth, 57}, {kPlotWidth, 70}, {kPlotWidth, 100}, {241, 40}};
    int mismatches = 0;
    for (const Plot& plot : plots) {
        const PlotGeometry g = ComputePlotGeometry(plot.width, kPlotHeight, plot.R);
        for (FunctionType type = 0; type < kSeriesCount; ++type) {
            for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
                const PartialSum sum = SumOf({type, n, plot.R, 30.0, g.cx, g.cy});
                for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
                    const double got = sum.ValueAt(ColumnDegrees(g, j));
                    const double want = PlainSumValue(sum, ColumnDegrees(g, j), g.cy, plot.R);
                    if (got != want && ++mismatches <= 10) {
                        ADD_FAILURE()
                            << Describe({type, n, plot.R, 30.0}) << ", width " << plot.width
                            << ": ValueAt(column " << j << ") = " << std::setprecision(17) << got
                            << ", want " << want;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Angles no column forms: zeros, the tiniest, where the phases leave the
// fast sine's range or overflow, and non-numbers.
TEST(SumCurveTest, ExtremeAnglesEqualThePlainSum) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double angles[] = {
        0.0, -0.0, 5e-324, -1e-310, 1e-300,  0x1p-600,  719.9999999999999, -36000.5, 2e5,
        1e6, -3e7, 1e8,    1e300,   1.7e308, kInfinity, -kInfinity,        kNaN};
    for (FunctionType type : {0, 1, 4, 9}) {
        const PartialSum sum = SumOf({type, kTermCountRange.maximum, 70, 30.0, 400, 282});
        for (double x : angles) {
            const std::uint64_t got = std::bit_cast<std::uint64_t>(sum.ValueAt(x));
            const std::uint64_t want = std::bit_cast<std::uint64_t>(PlainSumValue(sum, x, 282, 70));
            EXPECT_EQ(got, want) << "type " << type << " at " << std::setprecision(17) << x;
        }
    }
}

// cy - R*S(theta) summed from the highest term down, with the library sine.
long double ReferenceLastTipY(const PartialSum& sum, int cy, int R, double theta) {
    long double sum_ = 0;
    for (int k = sum.TermCount(); k >= 2; --k) {
        sum_ += sum.TermAt(k).amplitude *
                sinl(sum.TermAt(k).frequency * theta * test::ToLongDouble(DegToRad));
    }
    sum_ += sinl(theta * test::ToLongDouble(DegToRad));
    return cy - R * sum_;
}

TEST(SumCurveValueTest, AgreesWithAnIndependentSum) {
    for (FunctionType type = 0; type <= 10; ++type) {
        for (int n : {2, 5, 16}) {
            for (int theta = 0; theta <= 720; theta += 3) {
                const Chain chain{type, n, 70, static_cast<double>(theta)};
                const long double want = ReferenceLastTipY(SumOf(chain), 282, 70, theta);
                // Each stored step rounds once to double; a few units in the
                // last place of values near 282 is about 2e-13.
                EXPECT_NEAR(TipsOf(chain)[n - 1].y, static_cast<double>(want), 4 * 5.7e-14 * n)
                    << Describe(chain);
            }
        }
    }
}

// The plain sum: no anchor, one unit per amplitude, y upward.
TEST(PlainPartialSumTest, WorkedExample) {
    // Type 2, three terms at 30 degrees: sin 30 + sin 60 / 2 + sin 90 / 3.
    const PartialSum sum(2, 3);
    EXPECT_NEAR(sum.ValueAt(30.0), 0.5 + 0.4330127018922193 + 1.0 / 3, 1e-15);
    const PointerTips tips = sum.TipsAt(30.0);
    EXPECT_NEAR(tips[0].x, 0.8660254037844386, 1e-15);
    EXPECT_NEAR(tips[0].y, 0.5, 1e-15);
    EXPECT_NEAR(tips[2].x, 0.8660254037844386 + 0.25, 1e-15);
    EXPECT_EQ(tips[2].y, sum.ValueAt(30.0));
    EXPECT_EQ(sum.ValueAt(0.0), 0.0);
}

TEST(PlainPartialSumTest, TermsOfTheSeries) {
    const PartialSum sum(9, 4);  // sin x - 1/9 sin 3x + 1/25 sin 5x - 1/49 sin 7x
    ASSERT_EQ(sum.TermCount(), 4);
    const Term want[] = {{1, 1}, {3, -1.0 / 9}, {5, 1.0 / 25}, {7, -1.0 / 49}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(sum.TermAt(k).frequency, want[k - 1].frequency) << "term " << k;
        EXPECT_EQ(sum.TermAt(k).amplitude, want[k - 1].amplitude) << "term " << k;
    }
    // A type that names no series is the fundamental alone.
    const PartialSum unknown(11, 16);
    EXPECT_EQ(unknown.TermCount(), 1);
    EXPECT_EQ(unknown.ValueAt(90.0), 1.0);
}

// A frame with a zero origin and unit -1 only turns the y axis round, and
// negation is exact at every step: its values are the plain ones negated, bit
// for bit. With unit 1 the x coordinates are the plain ones.
TEST(PlainPartialSumTest, AFlippedUnitFrameNegatesExactly) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        const PartialSum plain(type, 16);
        const PartialSum flipped(type, 16, Frame{0, 0, 1, -1});
        for (int theta = 0; theta <= 720; theta += 13) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", theta " << theta);
            EXPECT_EQ(flipped.ValueAt(theta), -plain.ValueAt(theta));
            const PointerTips a = plain.TipsAt(theta);
            const PointerTips b = flipped.TipsAt(theta);
            for (int k = 0; k < 16; ++k) {
                EXPECT_EQ(b[k].x, a[k].x);
                EXPECT_EQ(b[k].y, -a[k].y);
            }
        }
    }
}

// The pixel frame is the plain sum scaled by R about the anchor, up to the
// roundings of the stored steps.
TEST(PlainPartialSumTest, PixelFrameIsThePlainSumScaled) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        const Chain chain{type, 16, 70, 0.0};
        const PartialSum plain(type, 16);
        const PartialSum pixels = SumOf(chain);
        for (int theta = 0; theta <= 720; theta += 7) {
            EXPECT_NEAR(pixels.ValueAt(theta), chain.cy - 70 * plain.ValueAt(theta), 1e-11)
                << "type " << type << ", theta " << theta;
        }
    }
}

}  // namespace
}  // namespace wavemix
