#include "axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_geometry.h"
#include "test_surface.h"
#include "trace_text.h"

namespace wavemix {
namespace {

std::string Line(const char* op, int x, int y) {
    return std::string(op) + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string Text(int x, int y, const std::string& text) {
    return Line("TextOut", x, y) + " " + text;
}

OperationTrace TraceAxes(int width, int height, int radius) {
    test::TestRecording surface(width, height);
    DrawAxes(surface, ComputePlotGeometry(width, height, radius));
    return TraceOf(surface);
}

// Font, four arrows of 3 or 5 operations, five letters; then the y scale,
// then 8 degree ticks of 3 operations each.
constexpr std::size_t kDegreeScaleLines = 24;

// The y scale: the lines between the unit mark "1" and the degree scale.
OperationTrace YScale(const OperationTrace& trace) {
    std::size_t begin = 0;
    while (begin < trace.size() && trace[begin].find("TextOut") == std::string::npos) ++begin;
    begin += 5;  // the axis letters and the unit mark
    if (begin + kDegreeScaleLines > trace.size()) return {};
    return OperationTrace(trace.begin() + begin, trace.end() - kDegreeScaleLines);
}

OperationTrace DegreeScale(const OperationTrace& trace) {
    if (trace.size() < kDegreeScaleLines) return trace;
    return OperationTrace(trace.end() - kDegreeScaleLines, trace.end());
}

struct GeometryCase {
    int width, height, radius;
    struct {
        int width, height, R, cy, cx, x0, lastColumn;
        double scale;
    } want;
};

// Everything else takes the plot sizes from here, so this is where they are pinned.
TEST(ComputePlotGeometryTest, PlotSizes) {
    EXPECT_EQ(kPlotWidth, 1008);
    EXPECT_EQ(kPlotHeight, 564);
}

TEST(ComputePlotGeometryTest, Fields) {
    const GeometryCase cases[] = {
        {1008, 564, 70, {1008, 564, 70, 282, 160, 330, 988, 0.9}},
        {1008, 565, 70, {1008, 565, 70, 282, 160, 330, 988, 0.9}},  // odd height rounds down
        {1008, 564, 40, {1008, 564, 40, 282, 100, 210, 988, 768.0 / 720}},
        {1008, 564, 97, {1008, 564, 97, 282, 214, 438, 988, 0.75}},
        {1008, 564, 100, {1008, 564, 100, 282, 220, 450, 988, 528.0 / 720}},
        {360, 0, 70, {360, 0, 70, 0, 160, 330, 340, 0.0}},  // no room for the graph
        {300, 1, 70, {300, 1, 70, 0, 160, 330, 280, -60.0 / 720}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", R = " << c.radius);
        const PlotGeometry g = ComputePlotGeometry(c.width, c.height, c.radius);
        EXPECT_EQ(g.width, c.want.width);
        EXPECT_EQ(g.height, c.want.height);
        EXPECT_EQ(g.R, c.want.R);
        EXPECT_EQ(g.cy, c.want.cy);
        EXPECT_EQ(g.cx, c.want.cx);
        EXPECT_EQ(g.x0, c.want.x0);
        EXPECT_EQ(g.lastColumn, c.want.lastColumn);
        EXPECT_EQ(g.scale, c.want.scale);
    }
}

// Everything drawn on the default plot area with R = 70, in order. The scene
// is painted on top of exactly this.
TEST(DrawAxesTest, DefaultPlotArea) {
    const OperationTrace want = {
        "SetFontName Verdana",
        "SetFontSize 9",
        // Pointer diagram, horizontal axis.
        "MoveTo 10 282",
        "LineTo 300 282",
        "SetBrushColor 0x000000",
        "Polygon 283 278 300 282 283 286",
        "SetBrushStyle bsClear",
        // Pointer diagram, vertical axis.
        "MoveTo 160 442",
        "LineTo 160 122",
        "SetBrushColor 0x000000",
        "Polygon 156 139 160 122 164 139",
        "SetBrushStyle bsClear",
        // Graph, horizontal axis.
        "MoveTo 320 282",
        "LineTo 988 282",
        "SetBrushColor 0x000000",
        "Polygon 971 278 988 282 971 286",
        "SetBrushStyle bsClear",
        // Graph, vertical axis.
        "MoveTo 330 554",
        "LineTo 330 10",
        "SetBrushColor 0x000000",
        "Polygon 326 27 330 10 334 27",
        "SetBrushStyle bsClear",
        // Axis letters and the unit mark.
        "TextOut 305 288 x",
        "TextOut 167 126 y",
        "TextOut 984 265 x",
        "TextOut 340 12 y",
        "TextOut 232 286 1",
        // y scale, from the bottom up.
        "MoveTo 326 492",
        "LineTo 334 492",
        "TextOut 334 475 -3",
        "MoveTo 326 422",
        "LineTo 334 422",
        "TextOut 334 405 -2",
        "MoveTo 326 352",
        "LineTo 334 352",
        "TextOut 334 335 -1",
        "MoveTo 326 282",
        "LineTo 334 282",
        "TextOut 334 265 0",
        "MoveTo 326 212",
        "LineTo 334 212",
        "TextOut 334 195 1",
        "MoveTo 326 142",
        "LineTo 334 142",
        "TextOut 334 125 2",
        "MoveTo 326 72",
        "LineTo 334 72",
        "TextOut 334 55 3",
        // Degree scale.
        "MoveTo 411 286",
        "LineTo 411 278",
        "TextOut 409 287 90\xC2\xB0",
        "MoveTo 492 286",
        "LineTo 492 278",
        "TextOut 490 287 180\xC2\xB0",
        "MoveTo 573 286",
        "LineTo 573 278",
        "TextOut 571 287 270\xC2\xB0",
        "MoveTo 654 286",
        "LineTo 654 278",
        "TextOut 652 287 360\xC2\xB0",
        "MoveTo 735 286",
        "LineTo 735 278",
        "TextOut 733 287 450\xC2\xB0",
        "MoveTo 816 286",
        "LineTo 816 278",
        "TextOut 814 287 540\xC2\xB0",
        "MoveTo 897 286",
        "LineTo 897 278",
        "TextOut 895 287 630\xC2\xB0",
        "MoveTo 978 286",
        "LineTo 978 278",
        "TextOut 976 287 720\xC2\xB0",
    };
    const OperationTrace got = TraceAxes(1008, 564, 70);
    EXPECT_EQ(got, want) << "got:\n" << Join(got);
}

// The pen is the caller's: the heads take its colour and it is never set.
// The brush is left clear for the circles and text drawn after the axes.
TEST(DrawAxesTest, KeepsThePenAndLeavesTheBrushClear) {
    test::TestRecording surface(1008, 564);
    surface.SetPenColor(clRed);
    const std::size_t mark = surface.Mark();
    DrawAxes(surface, ComputePlotGeometry(1008, 564, 70));

    EXPECT_EQ(surface.PenColor(), clRed);
    EXPECT_EQ(surface.BrushStyle(), BrushStyle::bsClear);
    EXPECT_EQ(surface.BrushColor(), clWhite);
    for (std::size_t i = mark; i < surface.Operations().size(); ++i) {
        const Operation& operation = surface.Operations()[i].operation;
        EXPECT_FALSE(std::holds_alternative<op::SetPenColor>(operation)) << TraceLine(operation);
        if (const auto* brush = std::get_if<op::SetBrushColor>(&operation)) {
            EXPECT_EQ(brush->color, clRed) << TraceLine(operation);
        }
    }
}

struct DegreeCase {
    int width, radius;
    int ticks[8];  // X of 90°, 180°, ..., 720°
};

// A tick on an exact half goes to the side on which the stored scale lies
// from the exact quotient, or to the even neighbour when the scale is exact.
// The values were worked out with exact rational arithmetic on the stored
// scale; the comments give the ticks that plain double products would move.
TEST(DrawAxesTest, DegreeTicks) {
    const DegreeCase cases[] = {
        {1008, 40, {306, 402, 498, 594, 690, 786, 882, 978}},
        {1008, 70, {411, 492, 573, 654, 735, 816, 897, 978}},
        // Halves 414.5, 575.5, 736.5, 897.5 go up: the scale lies above 644/720
        // (doubles: 414, 736).
        {1008, 71, {415, 495, 576, 656, 737, 817, 898, 978}},
        // Halves 421.5, 580.5, 739.5, 898.5 go down: the scale lies below
        // 636/720 (doubles: 422, 740).
        {1008, 73, {421, 501, 580, 660, 739, 819, 898, 978}},
        // The scale is exactly 0.75: halves 505.5, 640.5, 775.5, 910.5 go to
        // the even neighbour.
        {1008, 97, {506, 573, 640, 708, 776, 843, 910, 978}},
        {1008, 100, {516, 582, 648, 714, 780, 846, 912, 978}},
        // Too narrow for the graph: the ticks run from x0 to the left
        // (doubles: 322, 312).
        {340, 70, {328, 325, 323, 320, 318, 315, 313, 310}},
        {360, 70, {330, 330, 330, 330, 330, 330, 330, 330}},
        {0, 40, {180, 150, 120, 90, 60, 30, 0, -30}},
    };
    for (const DegreeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << ", R = " << c.radius);
        const int cy = 564 / 2;
        OperationTrace want;
        for (int i = 0; i < 8; ++i) {
            const int x = c.ticks[i];
            want.push_back(Line("MoveTo", x, cy + 4));
            want.push_back(Line("LineTo", x, cy - 4));
            want.push_back(Text(x - 2, cy + 5, std::to_string(90 * (i + 1)) + "\xC2\xB0"));
        }
        const OperationTrace got = DegreeScale(TraceAxes(c.width, 564, c.radius));
        EXPECT_EQ(got, want) << "got:\n" << Join(got) << "want:\n" << Join(want);
        EXPECT_EQ(c.ticks[7], c.width - 30) << "720 degrees must fall at width - 30";
    }
}

struct YScaleCase {
    int height, radius;
    std::vector<int> rows;  // from n = -V up to n = V
};

TEST(DrawAxesTest, YScale) {
    const YScaleCase cases[] = {
        {564, 70, {492, 422, 352, 282, 212, 142, 72}},
        {564, 40, {522, 482, 442, 402, 362, 322, 282, 242, 202, 162, 122, 82, 42}},
        {564, 100, {482, 382, 282, 182, 82}},
        // Lower than 2R + 40: only the "0" tick on the axis row.
        {119, 40, {59}},
        {239, 100, {119}},
        {5, 40, {2}},
        {0, 100, {0}},
        // Exactly 2R + 40: one unit fits either side.
        {120, 40, {100, 60, 20}},
    };
    for (const YScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", R = " << c.radius);
        const int x0 = 4 * c.radius + 50;
        const int units = static_cast<int>(c.rows.size()) / 2;
        OperationTrace want;
        for (int k = 0; k < static_cast<int>(c.rows.size()); ++k) {
            const int y = c.rows[k];
            want.push_back(Line("MoveTo", x0 - 4, y));
            want.push_back(Line("LineTo", x0 + 4, y));
            want.push_back(Text(x0 + 4, y - 17, std::to_string(k - units)));
        }
        const OperationTrace got = YScale(TraceAxes(1008, c.height, c.radius));
        EXPECT_EQ(got, want) << "got:\n" << Join(got) << "want:\n" << Join(want);
    }
}

// When the graph's horizontal axis would start where it ends, its arrow is a
// bare point: no head, straight on to the vertical axis.
TEST(DrawAxesTest, ZeroLengthGraphAxisHasNoHead) {
    const int radius = 70;
    const int width = 4 * radius + 60;  // width - 20 = 4R + 40
    const OperationTrace trace = TraceAxes(width, 564, radius);
    const OperationTrace want = {"MoveTo 320 282", "LineTo 320 282", "MoveTo 330 554",
                                 "LineTo 330 10"};
    // Font (2) and two arrows with heads (5 each) come first.
    ASSERT_GE(trace.size(), 16u);
    const OperationTrace got(trace.begin() + 12, trace.begin() + 16);
    EXPECT_EQ(got, want) << "got:\n" << Join(trace);
}

}  // namespace
}  // namespace wavemix
