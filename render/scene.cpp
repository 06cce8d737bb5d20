#include <cassert>

#include "axes.h"
#include "phasor_chain.h"
#include "plot_geometry.h"
#include "scene_painter.h"
#include "scene_palette.h"
#include "term_table.h"

namespace wavemix {
namespace {

// The wedge's radius, whatever R is; R >= 40 keeps it inside the first circle.
constexpr int kWedgeRadius = 30;

// Everything a step needs besides the painter: the layout, the settings and
// the one term table of this picture.
struct Scene {
    const PlotGeometry& geometry;
    const PlotSettings& settings;
    TermTable& table;
};

int TipPixelX(const TermTable& table, int k) {
    return RoundHalfEven(table.TipX[k]);
}
int TipPixelY(const TermTable& table, int k) {
    return RoundHalfEven(table.TipY[k]);
}

// A dot nine pixels across about tip k. Each corner is rounded from its own
// real value, so a tip on an exact half gives a box of 8 or 10 pixels.
void DrawTipDot(Painter& painter, const TermTable& table, int k) {
    const long double x = table.TipX[k];
    const long double y = table.TipY[k];
    painter.Ellipse(RoundHalfEven(x - 4), RoundHalfEven(y - 4), RoundHalfEven(x + 5),
                    RoundHalfEven(y + 5));
}

// The brush turns pale yellow whatever the angle; only a positive angle
// draws the sector from the positive x axis counter-clockwise to pointer 1.
void DrawAngleWedge(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetBrushColor(kScenePalette.wedge);
    if (scene.settings.angle > 0) {
        painter.Pie(g.cx - kWedgeRadius, g.cy - kWedgeRadius, g.cx + kWedgeRadius + 1,
                    g.cy + kWedgeRadius + 1, g.cx + g.R, g.cy, TipPixelX(scene.table, 1),
                    TipPixelY(scene.table, 1));
    }
}

// Blue outlines: the fundamental's circle about the anchor, then circle k
// about tip k - 1. A negative amplitude gives a negative radius, and the box
// arrives with its corners swapped; it is still centred on tip k - 1.
void DrawCircles(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    const TermTable& table = scene.table;
    painter.SetBrushStyle(BrushStyle::bsClear);
    painter.SetPenColor(kScenePalette.circles);
    painter.Ellipse(g.cx - g.R, g.cy - g.R, g.cx + g.R + 1, g.cy + g.R + 1);
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        const long double r = static_cast<long double>(g.R) * table.Amplitude[k];
        const long double x = table.TipX[k - 1];
        const long double y = table.TipY[k - 1];
        painter.Ellipse(RoundHalfEven(x - r), RoundHalfEven(y - r), RoundHalfEven(x + r + 1),
                        RoundHalfEven(y + r + 1));
    }
}

// Leaves the pen black and the brush solid yellow for the dots of tips 2..n.
void DrawFirstPointer(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    painter.SetPenColor(kScenePalette.pointers);
    painter.SetBrushColor(kScenePalette.dots);
    painter.MoveTo(g.cx, g.cy);
    painter.LineTo(TipPixelX(scene.table, 1), TipPixelY(scene.table, 1));
    DrawTipDot(painter, scene.table, 1);
}

// The graph's column of the current angle, counted from x0. The product is
// formed in extended precision and rounded once: at 5 degrees and R = 70 it
// is 4.5000000000000001, which must give 5, not the 4 of a double product.
int AngleColumns(const Scene& scene) {
    return RoundHalfEven(static_cast<long double>(scene.settings.angle) * scene.geometry.scale);
}

// One vertex per pixel column from the origin (where every sine is 0) to the
// current angle, or to the x arrow's tip when the whole curve is shown.
void DrawSumCurve(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    const SumCurve curve(g.scale, g.cy, g.R, scene.settings.termCount, scene.table);
    painter.SetPenColor(kScenePalette.circles);
    painter.MoveTo(g.x0, g.cy);
    const int columns = scene.settings.showCurve ? g.lastColumn - g.x0 : AngleColumns(scene);
    for (int j = 1; j <= columns; ++j) {
        painter.LineTo(g.x0 + j, RoundHalfEven(curve.ValueAt(j)));
    }
}

// Pointers 2..n as one polyline from tip 1; pointer 1 was drawn before the curve.
void DrawPointerChain(Painter& painter, const Scene& scene) {
    painter.SetPenColor(kScenePalette.pointers);
    painter.MoveTo(TipPixelX(scene.table, 1), TipPixelY(scene.table, 1));
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        painter.LineTo(TipPixelX(scene.table, k), TipPixelY(scene.table, k));
    }
}

// From the axis to tip n, across at its height to the graph's column of the
// current angle, and back down to the axis. The column x0 + angle * scale is
// formed in extended precision and rounded once.
void DrawProjectionLine(Painter& painter, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    const int n = scene.settings.termCount;
    painter.SetPenColor(kScenePalette.projection);
    const int xTheta =
        RoundHalfEven(g.x0 + static_cast<long double>(scene.settings.angle) * g.scale);
    const int xTip = TipPixelX(scene.table, n);
    const int yTip = TipPixelY(scene.table, n);
    painter.MoveTo(xTip, g.cy);
    painter.LineTo(xTip, yTip);
    painter.LineTo(xTheta, yTip);
    painter.LineTo(xTheta, g.cy);
}

// Black outlines; the brush is still solid yellow from pointer 1.
void DrawRemainingDots(Painter& painter, const Scene& scene) {
    painter.SetPenColor(kScenePalette.pointers);
    for (int k = 2; k <= scene.settings.termCount; ++k) DrawTipDot(painter, scene.table, k);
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

    // Deliberately not zero-initialised: each entry is written before it is read.
    TermTable table;
    const Scene scene{geometry, settings, table};
    // Tip 1 needs no term entries, and the wedge needs tip 1.
    ComputeFirstTip(settings.angle, geometry.cx, geometry.cy, geometry.R, table);
    DrawAngleWedge(painter, scene);
    FillTermTable(settings.functionType, settings.termCount, table);
    ComputeRemainingTips(settings.angle, geometry.R, settings.termCount, table);

    DrawCircles(painter, scene);
    DrawFirstPointer(painter, scene);
    DrawSumCurve(painter, scene);
    DrawPointerChain(painter, scene);
    DrawProjectionLine(painter, scene);
    DrawRemainingDots(painter, scene);
}

}  // namespace wavemix
