#include "arrow.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "test_surface.h"
#include "trace_text.h"

namespace wavemix {
namespace {

struct ArrowCase {
    const char* name;
    int x1, y1, x2, y2;
    Point p1, p2;  // the head is P1, tip, P2
};

// Heads worked out by hand from the head rule: sides of 18 pixels at 0.24 rad
// to the shaft, so ±17.484 and ±4.279 for the axis directions.
constexpr ArrowCase kArrowCases[] = {
    {"right", 10, 50, 90, 50, {73, 46}, {73, 54}},
    {"left", 90, 50, 10, 50, {27, 54}, {27, 46}},
    {"up", 50, 90, 50, 10, {46, 27}, {54, 27}},
    {"down", 50, 10, 50, 90, {54, 73}, {46, 73}},
    {"down-right diagonal", 0, 0, 100, 100, {91, 85}, {85, 91}},
    {"up-left diagonal", 100, 100, 0, 0, {9, 15}, {15, 9}},
    {"pointer diagram x axis", 10, 282, 300, 282, {283, 278}, {283, 286}},
    {"pointer diagram y axis", 160, 442, 160, 122, {156, 139}, {164, 139}},
};

TEST(DrawArrowTest, ShaftThenHeadFilledInPenColour) {
    for (const ArrowCase& c : kArrowCases) {
        SCOPED_TRACE(c.name);
        test::TestRecording surface(200, 600);
        surface.SetPenColor(clBlue);
        const std::size_t mark = surface.Mark();
        DrawArrow(surface, c.x1, c.y1, c.x2, c.y2);
        const OperationTrace trace = surface.TraceSince(mark);

        const OperationTrace want = {
            "MoveTo " + std::to_string(c.x1) + " " + std::to_string(c.y1),
            "LineTo " + std::to_string(c.x2) + " " + std::to_string(c.y2),
            "SetBrushColor 0xFF0000",
            "Polygon " + std::to_string(c.p1.x) + " " + std::to_string(c.p1.y) + " " +
                std::to_string(c.x2) + " " + std::to_string(c.y2) + " " + std::to_string(c.p2.x) +
                " " + std::to_string(c.p2.y),
            "SetBrushStyle bsClear",
        };
        EXPECT_EQ(trace, want) << "got:\n" << Join(trace) << "want:\n" << Join(want);
        EXPECT_EQ(surface.CurrentPosition().x, c.x2);
        EXPECT_EQ(surface.CurrentPosition().y, c.y2);
    }
}

// Later circles and text rely on the arrow leaving no fill and no text
// background behind, whatever the brush was before.
TEST(DrawArrowTest, LeavesBrushClearAndWhite) {
    test::TestRecording surface(50, 50);
    surface.SetBrushColor(clYellow);
    DrawArrow(surface, 5, 5, 40, 20);
    EXPECT_EQ(surface.BrushStyle(), BrushStyle::bsClear);
    EXPECT_EQ(surface.BrushColor(), clWhite)
        << "brush colour = " << std::hex << surface.BrushColor() << ", want ffffff";
}

TEST(DrawArrowTest, ZeroLengthDrawsNoHeadAndKeepsBrush) {
    struct BrushCase {
        const char* name;
        BrushStyle style;
        Color color;
    };
    const BrushCase cases[] = {
        {"solid yellow", BrushStyle::bsSolid, clYellow},
        {"clear", BrushStyle::bsClear, clWhite},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestRecording surface(20, 20);
        if (c.style == BrushStyle::bsSolid) {
            surface.SetBrushColor(c.color);
        } else {
            surface.SetBrushStyle(c.style);
        }
        const std::size_t mark = surface.Mark();
        DrawArrow(surface, 5, 5, 5, 5);
        const OperationTrace trace = surface.TraceSince(mark);

        const OperationTrace want = {"MoveTo 5 5", "LineTo 5 5"};
        EXPECT_EQ(trace, want) << "got:\n" << Join(trace);
        EXPECT_EQ(surface.BrushStyle(), c.style);
        EXPECT_EQ(surface.BrushColor(), c.color);
        EXPECT_EQ(surface.CurrentPosition().x, 5);
        EXPECT_EQ(surface.CurrentPosition().y, 5);
    }
}

// Ends at opposite edges of the int range: the shaft's direction must not be
// lost to overflow, and the head must stay next to the tip.
TEST(DrawArrowTest, EndsAtTheEdgesOfTheCoordinateRange) {
    test::TestRecording surface(10, 10);
    DrawArrow(surface, INT_MIN, 5, INT_MAX, 5);
    OperationTrace trace = surface.TraceSince(0);
    ASSERT_EQ(trace.size(), 5u) << Join(trace);
    EXPECT_EQ(trace[3], "Polygon " + std::to_string(INT_MAX - 17) + " 1 " +
                            std::to_string(INT_MAX) + " 5 " + std::to_string(INT_MAX - 17) + " 9");

    // A head that would reach past INT_MAX stops at the edge instead of
    // wrapping round to the far side.
    const std::size_t mark = surface.Mark();
    DrawArrow(surface, INT_MAX, 5, INT_MAX - 1, 5);
    trace = surface.TraceSince(mark);
    ASSERT_EQ(trace.size(), 5u) << Join(trace);
    EXPECT_EQ(trace[3], "Polygon " + std::to_string(INT_MAX) + " 9 " + std::to_string(INT_MAX - 1) +
                            " 5 " + std::to_string(INT_MAX) + " 1");
}

}  // namespace
}  // namespace wavemix
