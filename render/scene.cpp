#include <cassert>

#include "axes.h"
#include "partial_sum.h"
#include "plot_geometry.h"
#include "scene_painter.h"
#include "scene_palette.h"

namespace wavemix {
namespace {

// The wedge's radius, whatever R is; R >= 40 keeps it inside the first circle.
constexpr int kWedgeRadius = 30;

// Everything a step needs besides the painter: the layout, the settings, the
// partial sum in pixels and its tips at the current angle.
struct Scene {
    const PlotGeometry& geometry;
    const PlotSettings& settings;
    const PartialSum& sum;
    const PointerTips& tips;
};

int TipPixelX(const Scene& scene, int k) {
    return RoundHalfEven(scene.tips[k - 1].x);
}
int TipPixelY(const Scene& scene, int k) {
    return RoundHalfEven(scene.tips[k - 1].y);
}

// A dot nine pixels across about tip k. Each corner is rounded from its own
// real value, so a tip on an exact half gives a box of 8 or 10 pixels.
void DrawTipDot(Painter& painter, const Scene& scene, int k) {
    const Extended x = scene.tips[k - 1].x;
    const Extended y = scene.tips[k - 1].y;
    painter.Ellipse(RoundHalfEven(x - Extended(4)), RoundHalfEven(y - Extended(4)),
                    RoundHalfEven(x + Extended(5)), RoundHalfEven(y + Extended(5)));
}

// The brush turns pale yellow whatever the angle; only a positive angle
// draws the sector from the positive x axis counter-clockwise to pointer 1.
void DrawAngleWedge(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetBrushColor(kScenePalette.wedge);
    if (scene.settings.angle > 0) {
        painter.Pie(g.cx - kWedgeRadius, g.cy - kWedgeRadius, g.cx + kWedgeRadius + 1,
                    g.cy + kWedgeRadius + 1, g.cx + g.R, g.cy, TipPixelX(scene, 1),
                    TipPixelY(scene, 1));
    }
}

// Blue outlines: the fundamental's circle about the anchor, then circle k
// about tip k - 1. A negative amplitude gives a negative radius, and the box
// arrives with its corners swapped; it is still centred on tip k - 1.
void DrawCircles(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetBrushStyle(BrushStyle::bsClear);
    painter.SetPenColor(kScenePalette.circles);
    painter.Ellipse(g.cx - g.R, g.cy - g.R, g.cx + g.R + 1, g.cy + g.R + 1);
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        const Extended r = Extended(g.R) * Extended(scene.sum.TermAt(k).amplitude);
        const Extended x = scene.tips[k - 2].x;
        const Extended y = scene.tips[k - 2].y;
        painter.Ellipse(RoundHalfEven(x - r), RoundHalfEven(y - r),
                        RoundHalfEven(x + r + Extended(1)), RoundHalfEven(y + r + Extended(1)));
    }
}

// Leaves the pen black and the brush solid yellow for the dots of tips 2..n.
void DrawFirstPointer(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetPenColor(kScenePalette.pointers);
    painter.SetBrushColor(kScenePalette.dots);
    painter.MoveTo(g.cx, g.cy);
    painter.LineTo(TipPixelX(scene, 1), TipPixelY(scene, 1));
    DrawTipDot(painter, scene, 1);
}

// One vertex per pixel column from the origin (where every sine is 0) to the
// current angle, or to the x arrow's tip when the whole curve is shown.
void DrawSumCurve(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetPenColor(kScenePalette.circles);
    painter.MoveTo(g.x0, g.cy);
    const int columns =
        scene.settings.showCurve ? g.lastColumn - g.x0 : AngleColumns(g, scene.settings.angle);
    for (int j = 1; j <= columns; ++j) {
        painter.LineTo(g.x0 + j, RoundHalfEven(scene.sum.ValueAt(ColumnDegrees(g, j))));
    }
}

// Pointers 2..n as one polyline from tip 1; pointer 1 was drawn before the curve.
void DrawPointerChain(Painter& painter, const Scene& scene) {
    painter.SetPenColor(kScenePalette.pointers);
    painter.MoveTo(TipPixelX(scene, 1), TipPixelY(scene, 1));
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        painter.LineTo(TipPixelX(scene, k), TipPixelY(scene, k));
    }
}

// From the axis to tip n, across at its height to the graph's column of the
// current angle, and back down to the axis.
void DrawProjectionLine(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    const int n = scene.settings.termCount;
    painter.SetPenColor(kScenePalette.projection);
    const int xTheta = GraphColumn(g, scene.settings.angle);
    const int xTip = TipPixelX(scene, n);
    const int yTip = TipPixelY(scene, n);
    painter.MoveTo(xTip, g.cy);
    painter.LineTo(xTip, yTip);
    painter.LineTo(xTheta, yTip);
    painter.LineTo(xTheta, g.cy);
}

// Black outlines; the brush is still solid yellow from pointer 1.
void DrawRemainingDots(Painter& painter, const Scene& scene) {
    painter.SetPenColor(kScenePalette.pointers);
    for (int k = 2; k <= scene.settings.termCount; ++k) DrawTipDot(painter, scene, k);
}

}  // namespace

void PaintScene(Painter& painter, const PlotSettings& requested) {
    // The table holds terms 1..kTermTableSize; the window keeps n within its range.
    assert(requested.termCount >= 1 && requested.termCount <= kTermTableSize);
    // A type that names no series fills no entries, and unfilled entries must
    // never be read: such a series is the fundamental alone.
    PlotSettings settings = requested;
    if (!IsKnownFunctionType(settings.functionType)) settings.termCount = 1;
    const PlotGeometry geometry =
        ComputePlotGeometry(painter.Width(), painter.Height(), settings.radius);
    DrawAxes(painter, geometry);

    const PartialSum sum(settings.functionType, settings.termCount, PointerFrame(geometry));
    const PointerTips tips = sum.TipsAt(settings.angle);
    const Scene scene{geometry, settings, sum, tips};
    DrawAngleWedge(painter, scene);
    DrawCircles(painter, scene);
    DrawFirstPointer(painter, scene);
    DrawSumCurve(painter, scene);
    DrawPointerChain(painter, scene);
    DrawProjectionLine(painter, scene);
    DrawRemainingDots(painter, scene);
}

}  // namespace wavemix
