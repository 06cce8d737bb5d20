#include "scene.h"

#include <cassert>

#include "axes.h"
#include "partial_sum.h"
#include "plot_geometry.h"

namespace wavemix {
namespace {

constexpr Color kPaleYellow = 0xA0FFFF;

// The wedge's radius, whatever R is; R >= 40 keeps it inside the first circle.
constexpr int kWedgeRadius = 30;

// Everything a step needs besides the surface: the layout, the settings, the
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
void DrawTipDot(DrawingSurface& surface, const Scene& scene, int k) {
    const Extended x = scene.tips[k - 1].x;
    const Extended y = scene.tips[k - 1].y;
    surface.Ellipse(RoundHalfEven(x - Extended(4)), RoundHalfEven(y - Extended(4)),
                    RoundHalfEven(x + Extended(5)), RoundHalfEven(y + Extended(5)));
}

// The brush turns pale yellow whatever the angle; only a positive angle
// draws the sector from the positive x axis counter-clockwise to pointer 1.
void DrawAngleWedge(DrawingSurface& surface, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    surface.SetBrushColor(kPaleYellow);
    if (scene.settings.angle > 0) {
        surface.Pie(g.cx - kWedgeRadius, g.cy - kWedgeRadius, g.cx + kWedgeRadius + 1,
                    g.cy + kWedgeRadius + 1, g.cx + g.R, g.cy, TipPixelX(scene, 1),
                    TipPixelY(scene, 1));
    }
}

// Blue outlines: the fundamental's circle about the anchor, then circle k
// about tip k - 1. A negative amplitude gives a negative radius, and the box
// arrives with its corners swapped; it is still centred on tip k - 1.
void DrawCircles(DrawingSurface& surface, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.SetPenColor(clBlue);
    surface.Ellipse(g.cx - g.R, g.cy - g.R, g.cx + g.R + 1, g.cy + g.R + 1);
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        const Extended r = Extended(g.R) * Extended(scene.sum.TermAt(k).amplitude);
        const Extended x = scene.tips[k - 2].x;
        const Extended y = scene.tips[k - 2].y;
        surface.Ellipse(RoundHalfEven(x - r), RoundHalfEven(y - r),
                        RoundHalfEven(x + r + Extended(1)), RoundHalfEven(y + r + Extended(1)));
    }
}

// Leaves the pen black and the brush solid yellow for the dots of tips 2..n.
void DrawFirstPointer(DrawingSurface& surface, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    surface.SetPenColor(clBlack);
    surface.SetBrushColor(clYellow);
    surface.MoveTo(g.cx, g.cy);
    surface.LineTo(TipPixelX(scene, 1), TipPixelY(scene, 1));
    DrawTipDot(surface, scene, 1);
}

// One vertex per pixel column from the origin (where every sine is 0) to the
// current angle, or to the x arrow's tip when the whole curve is shown.
void DrawSumCurve(DrawingSurface& surface, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    surface.SetPenColor(clBlue);
    surface.MoveTo(g.x0, g.cy);
    const int columns =
        scene.settings.showCurve ? g.lastColumn - g.x0 : AngleColumns(g, scene.settings.angle);
    for (int j = 1; j <= columns; ++j) {
        surface.LineTo(g.x0 + j, RoundHalfEven(scene.sum.ValueAt(ColumnDegrees(g, j))));
    }
}

// Pointers 2..n as one polyline from tip 1; pointer 1 was drawn before the curve.
void DrawPointerChain(DrawingSurface& surface, const Scene& scene) {
    surface.SetPenColor(clBlack);
    surface.MoveTo(TipPixelX(scene, 1), TipPixelY(scene, 1));
    for (int k = 2; k <= scene.settings.termCount; ++k) {
        surface.LineTo(TipPixelX(scene, k), TipPixelY(scene, k));
    }
}

// From the axis to tip n, across at its height to the graph's column of the
// current angle, and back down to the axis.
void DrawProjectionLine(DrawingSurface& surface, const Scene& scene) {
    const PlotGeometry& g = scene.geometry;
    const int n = scene.settings.termCount;
    surface.SetPenColor(clRed);
    const int xTheta = GraphColumn(g, scene.settings.angle);
    const int xTip = TipPixelX(scene, n);
    const int yTip = TipPixelY(scene, n);
    surface.MoveTo(xTip, g.cy);
    surface.LineTo(xTip, yTip);
    surface.LineTo(xTheta, yTip);
    surface.LineTo(xTheta, g.cy);
}

// Black outlines; the brush is still solid yellow from pointer 1.
void DrawRemainingDots(DrawingSurface& surface, const Scene& scene) {
    surface.SetPenColor(clBlack);
    for (int k = 2; k <= scene.settings.termCount; ++k) DrawTipDot(surface, scene, k);
}

}  // namespace

void PaintScene(DrawingSurface& surface, const PlotSettings& requested) {
    // The table holds terms 1..kTermTableSize; the window keeps n within its range.
    assert(requested.termCount >= 1 && requested.termCount <= kTermTableSize);
    // A type that names no series fills no entries, and unfilled entries must
    // never be read: such a series is the fundamental alone.
    PlotSettings settings = requested;
    if (!IsKnownFunctionType(settings.functionType)) settings.termCount = 1;
    const PlotGeometry geometry =
        ComputePlotGeometry(surface.Width(), surface.Height(), settings.radius);
    DrawAxes(surface, geometry);

    const PartialSum sum(settings.functionType, settings.termCount, PointerFrame(geometry));
    const PointerTips tips = sum.TipsAt(settings.angle);
    const Scene scene{geometry, settings, sum, tips};
    DrawAngleWedge(surface, scene);
    DrawCircles(surface, scene);
    DrawFirstPointer(surface, scene);
    DrawSumCurve(surface, scene);
    DrawPointerChain(surface, scene);
    DrawProjectionLine(surface, scene);
    DrawRemainingDots(surface, scene);
}

std::span<const Color> SceneDrawingColors() {
    static constexpr Color kColors[] = {clWhite, clWindowText, clBlack, clBlue,
                                        clRed,   clYellow,     kPaleYellow};
    return kColors;
}

DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            OperationTrace* trace) {
    DrawingSurface surface(width, height);
    surface.RecordTo(trace);
    PaintScene(surface, settings);
    // The returned surface must not keep writing into the caller's trace.
    surface.RecordTo(nullptr);
    return surface;
}

}  // namespace wavemix
