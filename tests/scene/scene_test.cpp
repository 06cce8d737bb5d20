// The scene painter, call for call through the recording of its operations.
#include "scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot_geometry.h"
#include "plot_settings.h"
#include "scene_trace.h"

namespace wavemix {
namespace {

using scene_calls::Count;
using scene_calls::EndOf;
using scene_calls::FindPen;
using scene_calls::Operations;
using scene_calls::PaintSceneCalls;
using scene_calls::SceneCalls;
using scene_calls::Vertex;

using Lines = std::vector<std::string>;

constexpr int kWidth = kPlotWidth;
constexpr int kHeight = kPlotHeight;

PlotSettings Settings(FunctionType type, int n, int R, double angle, bool curve = false) {
    PlotSettings s;
    s.functionType = type;
    s.termCount = n;
    s.radius = R;
    s.angle = angle;
    s.showCurve = curve;
    return s;
}

std::string Describe(const PlotSettings& s) {
    return "type " + std::to_string(s.functionType) + ", n " + std::to_string(s.termCount) +
           ", R " + std::to_string(s.radius) + ", angle " + std::to_string(s.angle) +
           (s.showCurve ? ", curve on" : ", curve off");
}

// The red projection line: MoveTo (x_n, cy), then three LineTo.
std::vector<Vertex> ProjectionOf(const SceneCalls& calls) {
    const auto red = FindPen(calls.afterCurve, clRed);
    std::vector<Vertex> points;
    if (calls.afterCurve.end() - red < 5) {
        ADD_FAILURE() << "no projection line";
        return points;
    }
    for (auto operation = red + 1; operation != red + 5; ++operation) {
        points.push_back(EndOf(*operation));
    }
    return points;
}

// The curve's vertices stand in consecutive columns from x0 + 1 on.
void ExpectCurveColumns(const std::vector<Vertex>& curve, int x0) {
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].x != x0 + 1 + static_cast<int>(i)) {
            ADD_FAILURE() << "curve vertex " << i << " at x = " << curve[i].x << ", want "
                          << x0 + 1 + static_cast<int>(i);
            return;
        }
    }
}

// Both columns of the worked example: plot area 1008 x 564, R = 70, type 2,
// curve off; cy = 282, cx = 160, x0 = 330, scale = 0.9.
struct WorkedColumn {
    const char* name;
    PlotSettings settings;
    Lines beforeCurve;
    int curveCount;
    Vertex firstVertex;  // unused when curveCount is 0
    Vertex lastVertex;
    Lines afterCurve;
};

const WorkedColumn kWorkedColumns[] = {
    {"start settings: 0 degrees, 2 terms",
     PlotSettings{},  // the window's start settings are this column
     {"SetBrushColor 0xA0FFFF", "SetBrushStyle bsClear", "SetPenColor 0xFF0000",
      "Ellipse 90 212 231 353", "Ellipse 195 247 266 318", "SetPenColor 0x000000",
      "SetBrushColor 0x00FFFF", "MoveTo 160 282", "LineTo 230 282", "Ellipse 226 278 235 287",
      "SetPenColor 0xFF0000", "MoveTo 330 282"},
     0,
     {},
     {},
     {"SetPenColor 0x000000", "MoveTo 230 282", "LineTo 265 282", "SetPenColor 0x0000FF",
      "MoveTo 265 282", "LineTo 265 282", "LineTo 330 282", "LineTo 330 282",
      "SetPenColor 0x000000", "Ellipse 261 278 270 287"}},
    {"30 degrees, 3 terms",
     Settings(2, 3, 70, 30),
     {"SetBrushColor 0xA0FFFF", "Pie 130 252 191 313 230 282 221 247", "SetBrushStyle bsClear",
      "SetPenColor 0xFF0000", "Ellipse 90 212 231 353", "Ellipse 186 212 257 283",
      "Ellipse 215 193 262 241", "SetPenColor 0x000000", "SetBrushColor 0x00FFFF", "MoveTo 160 282",
      "LineTo 221 247", "Ellipse 217 243 226 252", "SetPenColor 0xFF0000", "MoveTo 330 282"},
     27,
     {331, 278},
     {357, 193},
     {"SetPenColor 0x000000", "MoveTo 221 247", "LineTo 238 217", "LineTo 238 193",
      "SetPenColor 0x0000FF", "MoveTo 238 282", "LineTo 238 193", "LineTo 357 193",
      "LineTo 357 282", "SetPenColor 0x000000", "Ellipse 234 213 243 222",
      "Ellipse 234 189 243 198"}},
};

TEST(SceneTest, WorkedExampleCallForCall) {
    for (const WorkedColumn& c : kWorkedColumns) {
        SCOPED_TRACE(c.name);
        const SceneCalls calls = PaintSceneCalls(c.settings);
        EXPECT_EQ(scene_calls::Lines(calls.beforeCurve), c.beforeCurve);
        ASSERT_EQ(calls.curve.size(), static_cast<std::size_t>(c.curveCount));
        ExpectCurveColumns(calls.curve, 330);
        if (c.curveCount > 0) {
            EXPECT_EQ(calls.curve.front(), c.firstVertex);
            EXPECT_EQ(calls.curve.back(), c.lastVertex);
        }
        EXPECT_EQ(scene_calls::Lines(calls.afterCurve), c.afterCurve);
    }
}

// The flag on at 0 degrees: the whole curve to the x arrow's tip at W - 20,
// and the projection line still lies on the axis row.
TEST(SceneTest, WholeCurveAtZeroDegrees) {
    const SceneCalls calls = PaintSceneCalls(Settings(2, 2, 70, 0, true));
    ASSERT_EQ(calls.curve.size(), 658u) << "want W - 4R - 70 = 658 vertices";
    ExpectCurveColumns(calls.curve, 330);
    EXPECT_EQ(calls.curve.front(), (Vertex{331, 279}));
    EXPECT_EQ(calls.curve.back(), (Vertex{988, 255}));
    EXPECT_EQ(ProjectionOf(calls),
              (std::vector<Vertex>{{265, 282}, {265, 282}, {330, 282}, {330, 282}}));
}

// At 5, 25, 45, ..., 705 degrees and R = 70, angle * 0.9 formed in extended
// precision lies just above a half with an even whole part (4.5000000000000001
// at 5 degrees), so D and x_theta round up; a double product would sit on
// the half and lose a column. 15 degrees gives 13.5000000000000003, D = 14.
TEST(SceneTest, HalfColumnAnglesRoundUp) {
    struct Case {
        double angle;
        int columns;
    };
    std::vector<Case> cases;
    for (int m = 0; m < 36; ++m) cases.push_back({5.0 + 20 * m, 5 + 18 * m});
    cases.push_back({15, 14});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        const SceneCalls calls = PaintSceneCalls(Settings(2, 2, 70, c.angle));
        EXPECT_EQ(static_cast<int>(calls.curve.size()), c.columns) << "curve columns D";
        const std::vector<Vertex> projection = ProjectionOf(calls);
        ASSERT_EQ(projection.size(), 4u);
        EXPECT_EQ(projection[2].x, 330 + c.columns) << "x_theta";
        EXPECT_EQ(projection[3].x, 330 + c.columns) << "x_theta";
    }
}

// The wedge's end ray passes through the rounded tip 1; at 360 and 720
// degrees it is the start point (230, 282), and the pie is the whole disc.
TEST(SceneTest, WedgeFollowsPointerOne) {
    const struct {
        double angle;
        const char* wedge;  // the call after the wedge's brush
    } cases[] = {
        {0, "SetBrushStyle bsClear"},  // no wedge
        {1, "Pie 130 252 191 313 230 282 230 281"},
        {90, "Pie 130 252 191 313 230 282 160 212"},
        {180, "Pie 130 252 191 313 230 282 90 282"},
        {359, "Pie 130 252 191 313 230 282 230 283"},
        {360, "Pie 130 252 191 313 230 282 230 282"},
        {361, "Pie 130 252 191 313 230 282 230 281"},
        {720, "Pie 130 252 191 313 230 282 230 282"},
    };
    for (const auto& c : cases) {
        const SceneCalls calls = PaintSceneCalls(Settings(2, 2, 70, c.angle));
        ASSERT_GE(calls.beforeCurve.size(), 2u);
        EXPECT_EQ(TraceLine(calls.beforeCurve[1]), c.wedge) << "angle " << c.angle;
    }
}

// Type 4, n = 4, 120 degrees: Amplitude[2] = -1/2, so circle 2 arrives with
// its corners swapped, centred on tip 1 at (125, 221.3782).
TEST(SceneTest, NegativeAmplitudeSwapsCircleCorners) {
    const SceneCalls calls = PaintSceneCalls(Settings(4, 4, 70, 120));
    Lines circles;
    const auto blackPen = FindPen(calls.beforeCurve, clBlack);
    for (auto operation = calls.beforeCurve.begin(); operation != blackPen; ++operation) {
        if (std::holds_alternative<op::Ellipse>(*operation)) {
            circles.push_back(TraceLine(*operation));
        }
    }
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0], "Ellipse 90 212 231 353");
    EXPECT_EQ(circles[1], "Ellipse 160 256 91 187");
}

// Type 3, n = 5, 0 degrees: TipX = 230, 265, 247.5, 259.1667, 250.4167 on the
// axis row. Tip 3's dot corners round apart (243.5 -> 244, 252.5 -> 252): a
// box 8 pixels wide, while the chain's vertex 247.5 goes to 248.
TEST(SceneTest, HalfPixelTipRoundsEachCorner) {
    const SceneCalls calls = PaintSceneCalls(Settings(3, 5, 70, 0));
    const Lines want = {
        "SetPenColor 0x000000",    "MoveTo 230 282",          "LineTo 265 282",
        "LineTo 248 282",          "LineTo 259 282",          "LineTo 250 282",
        "SetPenColor 0x0000FF",    "MoveTo 250 282",          "LineTo 250 282",
        "LineTo 330 282",          "LineTo 330 282",          "SetPenColor 0x000000",
        "Ellipse 261 278 270 287", "Ellipse 244 278 252 287", "Ellipse 255 278 264 287",
        "Ellipse 246 278 255 287"};
    EXPECT_EQ(scene_calls::Lines(calls.afterCurve), want);
}

// Chains of unit amplitudes run far off the surface; only what lies on it is
// drawn, and nothing may be written outside the pixels (the sanitizer build
// checks that). Surfaces too small for any of it, or without pixels, are
// painted all the same.
TEST(SceneTest, ChainsBeyondTheSurface) {
    const struct {
        const char* why;
        PlotSettings settings;
        int width;
        int height;
        const char* lastChainVertex;
    } cases[] = {
        {"type 1: tip 16 at x = 1280", Settings(1, 16, 70, 0), kWidth, kHeight, "LineTo 1280 282"},
        {"type 1 turned, whole curve", Settings(1, 16, 40, 719, true), kWidth, kHeight, nullptr},
        {"type 0, largest circles", Settings(0, 16, 100, 0), kWidth, kHeight, "LineTo 1820 282"},
        {"surface smaller than one circle", Settings(1, 16, 70, 45, true), 50, 40, nullptr},
        {"one pixel", Settings(0, 16, 100, 200, true), 1, 1, nullptr},
        {"no pixels", Settings(1, 16, 70, 0, true), 0, 0, "LineTo 1280 0"},
        {"no rows", Settings(1, 16, 70, 0, true), kWidth, 0, "LineTo 1280 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const DrawingSurface picture = PaintPicture(c.width, c.height, c.settings);
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_EQ(picture.Height(), c.height);
        const SceneCalls calls = PaintSceneCalls(c.settings, c.width, c.height);
        EXPECT_EQ(Count<op::Ellipse>(calls.afterCurve), 15) << "dots 2..16";
        const auto chainEnd = FindPen(calls.afterCurve, clRed);
        ASSERT_NE(chainEnd, calls.afterCurve.begin());
        if (c.lastChainVertex) {
            EXPECT_EQ(TraceLine(*(chainEnd - 1)), c.lastChainVertex);
        }
    }
}

// Nothing is kept from one picture to the next: painting something else in
// between does not change a picture, pixel for pixel and call for call.
TEST(SceneTest, PicturesDoNotDependOnEarlierOnes) {
    const PlotSettings a = Settings(9, 7, 55, 250, true);
    const PlotSettings b = Settings(1, 16, 100, 33);
    OperationTrace first, between, second;
    const DrawingSurface before = PaintPicture(kWidth, kHeight, a, &first);
    PaintPicture(kWidth, kHeight, b, &between);
    const DrawingSurface after = PaintPicture(kWidth, kHeight, a, &second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, between);
    EXPECT_TRUE(std::equal(before.Pixels(), before.Pixels() + kWidth * kHeight, after.Pixels()));
}

// A type that names no series fills no term entries; the picture is then the
// fundamental alone, as with one term, and no unwritten entry is read.
TEST(SceneTest, UnknownTypeDrawsTheFundamentalAlone) {
    OperationTrace fundamental;
    PaintPicture(kWidth, kHeight, Settings(2, 1, 70, 120, true), &fundamental);
    for (FunctionType type : {-1, 11, 1000}) {
        OperationTrace unknown;
        PaintPicture(kWidth, kHeight, Settings(type, 9, 70, 120, true), &unknown);
        EXPECT_EQ(unknown, fundamental) << "type " << type;
    }
}

// Every type and term count at a spread of radii and angles, curve on and
// off, against properties that tie the steps together. The angles are
// sampled so that the sweep stays quick under the sanitizers too.
TEST(SceneTest, SweepKeepsTheStepsConsistent) {
    const int radii[] = {40, 41, 55, 70, 71, 73, 86, 97, 99, 100};
    int exactColumnChecks = 0;
    int caseIndex = 0;
    for (int type = 0; type <= 10; ++type) {
        for (int n = 2; n <= 16; ++n) {
            for (int R : radii) {
                ++caseIndex;
                // A different angle for each case, covering 0..720 with a stride
                // coprime to 721, and its own curve flag.
                const double angle = (caseIndex * 97) % 721;
                const bool curve = caseIndex % 3 == 0;
                const PlotSettings settings = Settings(type, n, R, angle, curve);
                SCOPED_TRACE(Describe(settings));
                const SceneCalls calls = PaintSceneCalls(settings);

                const PlotGeometry g = ComputePlotGeometry(kWidth, kHeight, R);
                const int x0 = g.x0;
                const int cy = g.cy;
                const double scale = g.scale;
                ExpectCurveColumns(calls.curve, x0);
                const std::vector<Vertex> projection = ProjectionOf(calls);
                ASSERT_EQ(projection.size(), 4u);
                const int xTheta = projection[2].x;
                const int curveEnd = x0 + static_cast<int>(calls.curve.size());
                if (curve) {
                    EXPECT_EQ(curveEnd, g.lastColumn) << "whole curve ends at the arrow's tip";
                } else {
                    EXPECT_EQ(xTheta, curveEnd) << "projection's right leg on the last column";
                }
                EXPECT_EQ(projection[3], (Vertex{xTheta, cy}));
                EXPECT_EQ(projection[0].y, cy);

                // The chain ends where the projection line starts: at tip n.
                const auto red = FindPen(calls.afterCurve, clRed);
                EXPECT_EQ(EndOf(*(red - 1)), projection[1]);
                EXPECT_EQ(projection[0].x, projection[1].x);
                EXPECT_EQ(projection[2].y, projection[1].y);

                // n circles and dot 1 before the curve, dots 2..n after it.
                EXPECT_EQ(Count<op::Ellipse>(calls.beforeCurve), n + 1);
                EXPECT_EQ(Count<op::Ellipse>(calls.afterCurve), n - 1);

                // Where the column of the angle shows exactly the angle, the curve
                // meets tip n's row: both come from the same sum.
                const int column = xTheta - x0;
                if (column >= 1 && column <= static_cast<int>(calls.curve.size()) &&
                    static_cast<double>(Extended(column) / Extended(scale)) == angle) {
                    ++exactColumnChecks;
                    EXPECT_EQ(calls.curve[column - 1].y, projection[1].y)
                        << "curve row at the angle's column";
                }
            }
        }
    }
    // The property above must actually have been exercised.
    EXPECT_GT(exactColumnChecks, 50);
}

}  // namespace
}  // namespace wavemix
