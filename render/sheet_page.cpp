/*
 * Paints the whole worksheet page from one SheetLayout, computed once so that every panel shares
 * its vertical scale. PaintSheetPage sets the font name and brush, which stay in force for the
 * page, writes the three header texts and then sends each panel through DrawPanel. The drawing
 * helpers receive the painter and layout bundled in a Page, and each sets its own pen colour
 * first, because the helper before it leaves a different one behind.
 */
#include "sheet_page.h"

#include <string>

#include "arrow.h"
#include "axes.h"
#include "format_real.h"
#include "partial_sum.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "scene_palette.h"
#include "series_limit.h"
#include "sheet_layout.h"

namespace wavemix {
namespace {

constexpr int kTickReach = 3;
// Gaps between the graph and its labels, and the axis arrows' reach beyond it.
constexpr int kLabelGap = 7;
constexpr int kDegreeLabelGap = 3;
constexpr int kArrowBeyondRight = 18;
// The y arrow's head (18 pixels) stays above the graph.
constexpr int kArrowBeyondTop = 21;

// Holds references only, so the layout and the separator must outlive it; PaintSheetPage keeps one
// for the length of its panel loop.
struct Page {
    Painter& painter;
    const SheetLayout& layout;
    FunctionType type;
    const std::string& decimalSeparator;
};

void Text(Painter& painter, Point at, int points, const std::string& text) {
    if (text.empty()) return;
    painter.SetFontSize(points);
    painter.TextOut(at.x, at.y, text);
}

// The value with as many places as the labels need, its trailing zeros
// dropped, in the reader's decimal separator.
std::string ValueLabel(double value, int decimals, const std::string& decimalSeparator) {
    std::string label = FormatReal(value, 1, static_cast<std::uint8_t>(decimals));
    if (const std::size_t point = label.find('.'); point != std::string::npos)
        label.replace(point, 1, decimalSeparator);
    return label;
}

// The limit as one polyline per stretch between jumps, each ending on the
// side of the jump it approaches.
void DrawLimit(const Page& page, const SheetPanel& panel) {
    Painter& painter = page.painter;
    painter.SetPenColor(kSheetLimitColor);
    // The stretch bounds, with 0 and the last angle added unless a jump already lies there, which
    // avoids a stretch of zero length. Without jumps this leaves a single stretch over the whole
    // range.
    std::vector<double> ends = LimitJumps(page.type, 0, kAngleRange.maximum);
    if (ends.empty() || ends.front() != 0) ends.insert(ends.begin(), 0);
    if (ends.back() != kAngleRange.maximum) ends.push_back(kAngleRange.maximum);
    const auto rowOf = [&](double value) { return SheetRow(page.layout, panel, value); };
    for (std::size_t s = 0; s + 1 < ends.size(); ++s) {
        const double from = ends[s];
        const double to = ends[s + 1];
        // Starting each stretch with MoveTo keeps the jump itself from being drawn as a vertical
        // line.
        painter.MoveTo(SheetColumn(panel, from),
                       rowOf(LimitApproaching(page.type, from, Approach::kFromAbove)));
        for (int j = 0; j <= panel.right - panel.left; ++j) {
            const double degrees = SheetColumnDegrees(panel, j);
            // The strict bounds leave the end columns to the one-sided values. At 2.5° per column,
            // a stretch from 0° to 360° takes columns 1 to 143 here.
            if (degrees > from && degrees < to) {
                painter.LineTo(panel.left + j, rowOf(LimitAt(page.type, degrees)));
            }
        }
        painter.LineTo(SheetColumn(panel, to),
                       rowOf(LimitApproaching(page.type, to, Approach::kFromBelow)));
    }
}

// Both axes with arrows, a tick every 90° labelled under the graph, and the
// values every labelStep units labelled left of it.
void DrawPanelAxes(const Page& page, const SheetPanel& panel) {
    Painter& painter = page.painter;
    painter.SetPenColor(kScenePalette.pointers);
    DrawArrow(painter, panel.left - kTickReach - 1, panel.axisRow, panel.right + kArrowBeyondRight,
              panel.axisRow);
    DrawArrow(painter, panel.left, panel.bottom + kTickReach + 1, panel.left,
              panel.top - kArrowBeyondTop);
    painter.SetFontSize(kSheetLabelPoints);
    // Starts one step in, so 0° gets no label; 720° lies in the graph's last column.
    for (int degrees = kDegreeTickStep; degrees <= kAngleRange.maximum;
         degrees += kDegreeTickStep) {
        const int x = SheetColumn(panel, degrees);
        painter.MoveTo(x, panel.axisRow + kTickReach);
        painter.LineTo(x, panel.axisRow - kTickReach - 1);
        const std::string label = std::to_string(degrees) + "\u00B0";
        const TextExtent extent = painter.MeasureText(label);
        painter.TextOut(x - extent.width / 2, panel.bottom + kDegreeLabelGap, label);
    }
    const double step = page.layout.labelStep;
    const Extended stepPixels = Extended(step) * Extended(page.layout.unit);
    // Labels are at least 18 pixels apart and the half height is 47, so at most two fit on each
    // side: 36 pixels fit, 54 do not.
    int above = 0;  // labelled values above the axis, as many below
    while (Extended(above + 1) * stepPixels <= Extended(panel.axisRow - panel.top)) ++above;
    for (int k = -above; k <= above; ++k) {
        // Multiplied afresh from k rather than summed step by step, so rounding errors do not
        // build up and the middle label is exactly 0.
        const double value = static_cast<double>(Extended(k) * Extended(step));
        const int y = SheetRow(page.layout, panel, value);
        painter.MoveTo(panel.left - kTickReach, y);
        painter.LineTo(panel.left + kTickReach + 1, y);
        const std::string label =
            ValueLabel(value, page.layout.labelDecimals, page.decimalSeparator);
        const TextExtent extent = painter.MeasureText(label);
        // Right-aligned, ending kLabelGap pixels left of the graph, and centred on the value's
        // row.
        painter.TextOut(panel.left - kLabelGap - extent.width, y - extent.height / 2, label);
    }
}

// One vertex per column from 0° to 720°.
void DrawPartialSum(const Page& page, const SheetPanel& panel, const PartialSum& sum) {
    Painter& painter = page.painter;
    painter.SetPenColor(kScenePalette.circles);
    painter.MoveTo(panel.left, SheetRow(page.layout, panel, sum.ValueAt(0)));
    for (int j = 1; j <= panel.right - panel.left; ++j) {
        painter.LineTo(panel.left + j,
                       SheetRow(page.layout, panel, sum.ValueAt(SheetColumnDegrees(panel, j))));
    }
}

// The last leg of the window's projection line: from the axis to the sum at
// the angle.
void DrawAngleMark(const Page& page, const SheetPanel& panel, const PartialSum& sum, double angle) {
    Painter& painter = page.painter;
    painter.SetPenColor(kScenePalette.projection);
    // The column is rounded but the height is taken at the exact angle: 1° falls at 0.4 columns
    // and is drawn in column 0, with the sum's value at 1°.
    const int x = SheetColumn(panel, angle);
    painter.MoveTo(x, panel.axisRow);
    painter.LineTo(x, SheetRow(page.layout, panel, sum.ValueAt(angle)));
}

// Paints from back to front: the limit lies under the axes, and the sum and the angle mark cover
// both.
void DrawPanel(const Page& page, const SheetPanel& panel, double angle, const std::string& label) {
    Painter& painter = page.painter;
    if (HasLimit(page.type)) DrawLimit(page, panel);
    DrawPanelAxes(page, panel);
    if (!label.empty()) {
        painter.SetFontSize(kSheetTextPoints);
        const TextExtent extent = painter.MeasureText(label);
        painter.TextOut(panel.right - extent.width, panel.top - 2 - extent.height, label);
    }
    // Built once per panel and shared by the curve and the mark, so both show the same sum.
    const PartialSum sum(page.type, panel.termCount);
    DrawPartialSum(page, panel, sum);
    DrawAngleMark(page, panel, sum, angle);
}

}  // namespace

void PaintSheetPage(Painter& painter, FunctionType type, double angle, const SheetPageText& text) {
    const SheetLayout layout = LayOutSheet(type);
    painter.SetFontName(kLabelFont);
    painter.SetBrushStyle(BrushStyle::bsClear);
    Text(painter, layout.title, kSheetTitlePoints, text.title);
    Text(painter, layout.subtitle, kSheetTextPoints, text.subtitle);
    Text(painter, layout.note, kSheetTextPoints, text.note);
    const Page page{painter, layout, type, text.decimalSeparator};
    // Panels beyond the end of panelLabels get an empty label, which DrawPanel skips; surplus
    // labels are ignored.
    for (std::size_t i = 0; i < layout.panels.size(); ++i) {
        DrawPanel(page, layout.panels[i], angle,
                  i < text.panelLabels.size() ? text.panelLabels[i] : std::string());
    }
}

}  // namespace wavemix
