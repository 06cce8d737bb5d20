#include "phasor_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <vector>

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

TermTable TipsOf(const Chain& c) {
    TermTable table;
    FillTermTable(c.type, c.n, table);
    ComputeTips(c.theta, c.cx, c.cy, c.R, c.n, table);
    return table;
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

std::vector<Pixel> TipPixels(const TermTable& table, int n) {
    std::vector<Pixel> pixels;
    for (int k = 1; k <= n; ++k) {
        pixels.push_back({RoundHalfEven(table.TipX[k]), RoundHalfEven(table.TipY[k])});
    }
    return pixels;
}

TEST(ComputeTipsTest, WorkedExample) {
    // Type 2, three terms, R 70 at 30 degrees: pointers at 30, 60 and 90
    // degrees of lengths 70, 35 and 70/3.
    const TermTable table = TipsOf({2, 3, 70, 30.0});
    const double wantX[] = {220.6218, 238.1218, 238.1218};
    const double wantY[] = {247.0, 216.6891, 193.3558};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(table.TipX[k], wantX[k - 1], 5e-5) << "TipX[" << k << "]";
        EXPECT_NEAR(table.TipY[k], wantY[k - 1], 5e-5) << "TipY[" << k << "]";
    }
    EXPECT_EQ(TipPixels(table, 3), (std::vector<Pixel>{{221, 247}, {238, 217}, {238, 193}}));
}

TEST(ComputeTipsTest, ZeroDegreesLaysTheChainOnTheAxis) {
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
        const TermTable table = TipsOf(c.chain);
        for (int k = 1; k <= c.chain.n; ++k) {
            EXPECT_NEAR(table.TipX[k], c.wantX[k - 1], 1e-9) << "TipX[" << k << "]";
            EXPECT_EQ(table.TipY[k], c.chain.cy) << "TipY[" << k << "]";
        }
    }
}

TEST(ComputeTipsTest, HalvesRoundToTheEvenPixel) {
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
        const TermTable table = TipsOf(c.chain);
        EXPECT_EQ(table.TipX[3], c.tipX3);
        EXPECT_EQ(RoundHalfEven(table.TipX[3]), c.pixel);
    }
}

TEST(ComputeTipsTest, NinetyDegrees) {
    // Pointer 1 points straight up; pointer 2 of type 0 at 180 degrees points left.
    EXPECT_EQ(TipPixels(TipsOf({0, 2, 70, 90.0}), 2), (std::vector<Pixel>{{160, 212}, {90, 212}}));

    // Type 9 has only odd multiples of 90 degrees, whose cosines vanish up to
    // the last bits: every tip stands on the vertical through the anchor.
    const TermTable table = TipsOf({9, 16, 70, 90.0});
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(RoundHalfEven(table.TipX[k]), 160) << "k " << k;
}

TEST(ComputeTipsTest, FirstTipNeedsNoTermEntries) {
    // Tip 1 is computed before the table is filled; writing it must not read
    // any entry (memcheck would flag it) and must agree with the full chain.
    TermTable early;
    ComputeFirstTip(30.0, 160, 282, 70, early);
    const TermTable full = TipsOf({2, 3, 70, 30.0});
    EXPECT_EQ(early.TipX[1], full.TipX[1]);
    EXPECT_EQ(early.TipY[1], full.TipY[1]);
}

TEST(ComputeTipsTest, SevenHundredTwentyDegreesMatchesZero) {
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
    ASSERT_EQ(static_cast<double>(27 / static_cast<long double>(0.9)), 30.0);
    for (FunctionType type = 0; type <= 10; ++type) {
        for (int n : {2, 3, 7, 16}) {
            for (int R : {40, 71, 100}) {
                for (int theta = 1; theta <= 720; theta += 7) {
                    const Chain chain{type, n, R, static_cast<double>(theta), 2 * R + 20, 282};
                    const TermTable table = TipsOf(chain);
                    EXPECT_EQ(SumCurveValue(theta, 1.0, 282, R, n, table), table.TipY[n])
                        << Describe(chain);
                }
            }
            const TermTable table = TipsOf({type, n, 70, 30.0});
            EXPECT_EQ(SumCurveValue(27, 0.9, 282, 70, n, table), table.TipY[n]);
        }
    }
}

TEST(SumCurveValueTest, WorkedExampleColumn) {
    const TermTable table = TipsOf({2, 3, 70, 30.0});
    const double v = SumCurveValue(27, 0.9, 282, 70, 3, table);
    EXPECT_NEAR(v, 193.3558, 5e-5);
    EXPECT_EQ(RoundHalfEven(v), 193);
}

// The curve as a plain loop over the public sine with each term looked up
// anew, which SumCurve must match while it reads the terms once and inlines
// the sine.
double PlainSumCurveValue(int j, double scale, int cy, int R, int n, const TermTable& table) {
    const double x = j / static_cast<long double>(scale);
    double v = cy;
    for (int k = 1; k <= n; ++k) {
        const long double frequency = k == 1 ? 1.0L : table.Frequency[k];
        const long double length =
            static_cast<long double>(R) * (k == 1 ? 1.0 : table.Amplitude[k]);
        v = v - SinExtended(frequency * x * DegToRad) * length;
    }
    return v;
}

TEST(SumCurveTest, EqualsThePlainSumBitForBit) {
    struct Plot {
        int width;
        int R;
    };
    // The window's width at four radii, and a width so narrow that the curve's
    // angles pass the fast sine's range and reach the library's.
    const Plot plots[] = {
        {kPlotWidth, 40}, {kPlotWidth, 57}, {kPlotWidth, 70}, {kPlotWidth, 100}, {241, 40}};
    int mismatches = 0;
    for (const Plot& plot : plots) {
        const PlotGeometry g = ComputePlotGeometry(plot.width, kPlotHeight, plot.R);
        for (FunctionType type = 0; type < kSeriesCount; ++type) {
            for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
                const TermTable table = TipsOf({type, n, plot.R, 30.0});
                const SumCurve curve(g.scale, g.cy, plot.R, n, table);
                for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
                    const double got = curve.ValueAt(j);
                    const double want = PlainSumCurveValue(j, g.scale, g.cy, plot.R, n, table);
                    if (got != want && ++mismatches <= 10) {
                        ADD_FAILURE()
                            << Describe({type, n, plot.R, 30.0}) << ", width " << plot.width
                            << ": ValueAt(" << j << ") = " << std::setprecision(17) << got
                            << ", want " << want;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// cy - R*S(theta) summed from the highest term down, with the library sine.
long double ReferenceLastTipY(const TermTable& table, int cy, int R, int n, double theta) {
    long double sum = 0;
    for (int k = n; k >= 2; --k) {
        sum += table.Amplitude[k] * sinl(table.Frequency[k] * theta * DegToRad);
    }
    sum += sinl(theta * DegToRad);
    return cy - R * sum;
}

TEST(SumCurveValueTest, AgreesWithAnIndependentSum) {
    for (FunctionType type = 0; type <= 10; ++type) {
        for (int n : {2, 5, 16}) {
            for (int theta = 0; theta <= 720; theta += 3) {
                const Chain chain{type, n, 70, static_cast<double>(theta)};
                const TermTable table = TipsOf(chain);
                const long double want = ReferenceLastTipY(table, 282, 70, n, theta);
                // Each stored step rounds once to double; a few units in the
                // last place of values near 282 is about 2e-13.
                EXPECT_NEAR(table.TipY[n], static_cast<double>(want), 4 * 5.7e-14 * n)
                    << Describe(chain);
            }
        }
    }
}

}  // namespace
}  // namespace wavemix
