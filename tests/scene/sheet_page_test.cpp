// The worksheet's pages as recorded operations: every curve inside its
// panel and whole, the texts apart from each other and from every line, the
// limit drawn where the series has one.
#include "sheet_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "freetype_glyph_source.h"
#include "recording.h"
#include "scene_palette.h"
#include "series_catalog.h"
#include "series_limit.h"
#include "sheet_layout.h"

namespace wavemix {
namespace {

// Each language's texts, with the longer of its two notes, and its decimal
// separator.
struct Language {
    const char* name;
    const char* title;  // before the series' number
    const char* subtitle;
    const char* note;
    const char* terms;  // after the panel's number
    // Goes into the page's text and is, besides the digits and the minus sign, all that a value
    // label may hold.
    const char* decimalSeparator;
};

const Language kLanguages[] = {
    {"German", "Funktionstyp ",
     "Teilsummen aus n = 2 bis 16 Gliedern, ganze Kurve, Winkel 137\u00B0",
     "Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren nicht",
     " Glieder", ","},
    {"English", "Function type ", "Partial sums of n = 2 to 16 terms, whole curve, angle 137\u00B0",
     "No limit function: the terms do not get smaller, so the partial sums do not converge",
     " terms", "."},
};

// Paints one whole page into a fresh recording, so each call stands alone. The default angle
// matches the 137° written in both subtitles.
Recording RecordPage(FunctionType type, const Language& language = kLanguages[0],
                     double angle = 137) {
    // The members are filled by position; the empty braces are the panel labels, which the loop
    // below appends.
    SheetPageText text{std::string(language.title) + std::to_string(type) + ":  " +
                           std::string(kSeries[type].caption),
                       language.subtitle,
                       language.note,
                       {},
                       language.decimalSeparator};
    // One label per panel in panel order, 15 in all: label 0 is for n = 2 and label 14 for n = 16.
    for (int n = 2; n <= 16; ++n)
        text.panelLabels.push_back("n = " + std::to_string(n) + language.terms);
    Recording recording(kSheetPageWidth, kSheetPageHeight);
    Painter painter(recording, FreeTypeGlyphs());
    PaintSheetPage(painter, type, angle, text);
    return recording;
}

bool Inside(const SheetPanel& panel, Point p) {
    return p.x >= panel.left && p.x <= panel.right && p.y >= panel.top && p.y <= panel.bottom;
}

// Gives the index of the first panel that holds the point, or nothing if it lies in none. The
// answer is unambiguous only while no two panels share a pixel, which the test below checks before
// it relies on this.
std::optional<std::size_t> PanelOf(const SheetLayout& layout, Point p) {
    for (std::size_t i = 0; i < layout.panels.size(); ++i) {
        if (Inside(layout.panels[i], p)) return i;
    }
    return std::nullopt;
}

// A curve's segments in one panel: how many, and the columns they reach.
struct CurveInPanel {
    int segments = 0;
    // The two columns start at opposite extremes so that the first segment replaces both. A panel
    // without segments keeps them and so cannot match a real panel's edges.
    int firstColumn = 1 << 30;
    int lastColumn = -(1 << 30);
    int farthestRow = 0;  // from the axis
};

// Sorts the LineTo operations of a page by pen colour and panel, then compares what was gathered
// per panel with the layout. Three pens count: circles for the partial sums, the limit colour for
// the limit and projection for the angle marks; other lines are skipped.
TEST(SheetPageTest, EveryCurveLiesWholeInsideItsPanel) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const SheetLayout layout = LayOutSheet(type);
        // Stops here on a wrong count, because the vectors below hold 15 entries and are indexed
        // by panel number.
        ASSERT_EQ(layout.panels.size(), 15u);
        for (std::size_t i = 0; i < layout.panels.size(); ++i) {
            const SheetPanel& a = layout.panels[i];
            EXPECT_EQ(a.termCount, static_cast<int>(i) + 2);
            EXPECT_TRUE(a.left > 0 && a.right < kSheetPageWidth && a.top > 0 &&
                        a.bottom < kSheetPageHeight);
            // Compares each pair once. The comparisons are strict, so panels that share just a
            // border row or column count as overlapping.
            for (std::size_t k = 0; k < i; ++k) {
                const SheetPanel& b = layout.panels[k];
                EXPECT_TRUE(a.left > b.right || b.left > a.right || a.top > b.bottom ||
                            b.top > a.bottom)
                    << "panels " << i << " and " << k << " overlap";
            }
        }
        std::vector<CurveInPanel> sums(15);
        std::vector<CurveInPanel> limits(15);
        int marks = 0;
        const Recording recording = RecordPage(type);
        for (const RecordedOperation& r : recording.Operations()) {
            const auto* line = std::get_if<op::LineTo>(&r.operation);
            const Color pen = r.state.pen;
            if (!line || (pen != kScenePalette.circles && pen != kSheetLimitColor &&
                          pen != kScenePalette.projection)) {
                continue;
            }
            const auto from = PanelOf(layout, line->from);
            const auto to = PanelOf(layout, line->to);
            // Both ends must lie in the same panel, so a line joining two panels fails as well.
            // The check is fatal because the lines below dereference `from`.
            ASSERT_TRUE(from && to && *from == *to)
                << TraceLine(r.operation) << " from " << line->from.x << " " << line->from.y
                << " leaves its panel";
            if (pen == kScenePalette.projection) {
                ++marks;
                continue;
            }
            CurveInPanel& curve = (pen == kScenePalette.circles ? sums : limits)[*from];
            const SheetPanel& panel = layout.panels[*from];
            ++curve.segments;
            curve.firstColumn = std::min({curve.firstColumn, line->from.x, line->to.x});
            curve.lastColumn = std::max({curve.lastColumn, line->from.x, line->to.x});
            curve.farthestRow = std::max({curve.farthestRow, std::abs(line->from.y - panel.axisRow),
                                          std::abs(line->to.y - panel.axisRow)});
        }
        EXPECT_EQ(marks, 15) << "the angle, marked in every panel";
        int farthest = 0;
        for (std::size_t i = 0; i < 15; ++i) {
            SCOPED_TRACE(testing::Message() << "n = " << i + 2);
            const SheetPanel& panel = layout.panels[i];
            EXPECT_EQ(sums[i].segments, panel.right - panel.left) << "one per column";
            EXPECT_EQ(sums[i].firstColumn, panel.left) << "from 0°";
            EXPECT_EQ(sums[i].lastColumn, panel.right) << "to 720°";
            if (HasLimit(type)) {
                EXPECT_EQ(limits[i].firstColumn, panel.left);
                EXPECT_EQ(limits[i].lastColumn, panel.right);
            } else {
                EXPECT_EQ(limits[i].segments, 0);
            }
            // A panel without a limit adds 0 here. The page's farthest point must end up exactly
            // as far from the axis as the panel's top is.
            farthest = std::max({farthest, sums[i].farthestRow, limits[i].farthestRow});
        }
        // One scale for the page, which the largest value fills.
        EXPECT_EQ(farthest, layout.panels.front().axisRow - layout.panels.front().top);
    }
}

struct Rect {
    double left, top, right, bottom;
};

// Strict comparisons let boxes touch: one with right 40 and one with left 40 do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment a-b meets the rectangle (Liang-Barsky).
bool Crosses(double ax, double ay, double bx, double by, const Rect& r) {
    // The part of the segment still inside, as fractions of the way from a to b; each edge can
    // only shrink it. For a segment from (0, 5) to (10, 5) and a rectangle from x 4 to 6 around
    // that row, it ends as 0.4 to 0.6.
    double t0 = 0;
    double t1 = 1;
    const double dx = bx - ax;
    const double dy = by - ay;
    // One entry per edge, in the order left, right, top, bottom. The point at fraction t is on the
    // inner side of edge i when p[i] * t <= q[i].
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {ax - r.left, r.right - ax, ay - r.top, r.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this edge. Only a negative q is outside, so a line
            // lying exactly on the edge still counts.
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            // A negative p means the segment enters across this edge, so t raises the lower bound;
            // otherwise it leaves there and t lowers the upper one.
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    // Equal bounds mean that a single point touches the rectangle, which does not count.
    return t0 < t1;
}

// Every text at 7 points or more, on the page, clear of every other text
// and of every line and arrow head: a stroke one pixel wide through the
// pixel centres may not enter a text's cell.
TEST(SheetPageTest, TextsCollideWithNothing) {
    for (const Language& language : kLanguages) {
        for (FunctionType type = 0; type < kSeriesCount; ++type) {
            SCOPED_TRACE(testing::Message() << language.name << ", type " << type);
            std::vector<std::pair<Rect, std::string>> texts;
            std::vector<std::pair<Point, Point>> strokes;
            const Recording recording = RecordPage(type, language);
            for (const RecordedOperation& r : recording.Operations()) {
                if (const auto* text = std::get_if<op::TextOut>(&r.operation)) {
                    // Points are pixels times 72 / 96, multiplied out here to avoid a division: 10
                    // pixels are 7.5 points and pass, 9 are 6.75 and fail.
                    EXPECT_GE(r.state.emPixels * 72, 7 * 96) << text->text;
                    const Rect box{static_cast<double>(text->cell.x),
                                   static_cast<double>(text->cell.y),
                                   static_cast<double>(text->cell.x + text->layout.width),
                                   static_cast<double>(text->cell.y + text->layout.metrics.ascent +
                                                       text->layout.metrics.descent)};
                    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= kSheetPageWidth &&
                                box.bottom <= kSheetPageHeight)
                        << text->text;
                    texts.push_back({box, text->text});
                } else if (const auto* line = std::get_if<op::LineTo>(&r.operation)) {
                    strokes.push_back({line->from, line->to});
                } else if (const auto* polygon = std::get_if<op::Polygon>(&r.operation)) {
                    for (std::size_t i = 0; i < polygon->points.size(); ++i) {
                        strokes.push_back({polygon->points[i],
                                           polygon->points[(i + 1) % polygon->points.size()]});
                    }
                }
            }
            // Asks for more than 135 texts, nine for each panel, so that the loops below cannot
            // pass on an empty or sparse list.
            ASSERT_GT(texts.size(), 15u * 9);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t k = 0; k < i; ++k) {
                    EXPECT_FALSE(Overlap(texts[i].first, texts[k].first))
                        << texts[i].second << " and " << texts[k].second;
                }
                for (const auto& [a, b] : strokes) {
                    // The stroke's half width beyond the centres.
                    const Rect grown{texts[i].first.left - 0.5, texts[i].first.top - 0.5,
                                     texts[i].first.right + 0.5, texts[i].first.bottom + 0.5};
                    // Adding 0.5 moves a pixel's index to its centre. For a text starting at x 40
                    // the grown edge is 39.5, the centre of column 39, so a vertical line beside
                    // the text in that column already fails, while one in column 38 passes.
                    EXPECT_FALSE(Crosses(a.x + 0.5, a.y + 0.5, b.x + 0.5, b.y + 0.5, grown))
                        << texts[i].second << " is crossed by the line from " << a.x << " " << a.y
                        << " to " << b.x << " " << b.y;
                }
            }
        }
    }
}

// Every panel carries values on both axes, whatever the page's largest
// value: 90° to 720° under the graph, and left of it at least one value above
// and one below 0, each at its own row and written in the page's language,
// without trailing zeros.
TEST(SheetPageTest, BothAxesCarryValues) {
    // Labels are gathered in painting order and compared as a whole list, so the painter has to
    // write them from left to right.
    const std::vector<std::string> degrees = {"90°",  "180°", "270°", "360°",
                                              "450°", "540°", "630°", "720°"};
    for (const Language& language : kLanguages) {
        for (FunctionType type = 0; type < kSeriesCount; ++type) {
            SCOPED_TRACE(testing::Message() << language.name << ", type " << type);
            const SheetLayout layout = LayOutSheet(type);
            std::vector<std::vector<std::string>> xLabels(layout.panels.size());
            std::vector<int> above(layout.panels.size());
            std::vector<int> below(layout.panels.size());
            const std::string digits = std::string("-0123456789") + language.decimalSeparator;
            const Recording recording = RecordPage(type, language);
            for (const RecordedOperation& r : recording.Operations()) {
                const auto* text = std::get_if<op::TextOut>(&r.operation);
                if (!text) continue;
                const long long right = text->cell.x + text->layout.width;
                const long long middle =
                    text->cell.y + (text->layout.metrics.ascent + text->layout.metrics.descent) / 2;
                for (std::size_t i = 0; i < layout.panels.size(); ++i) {
                    const SheetPanel& panel = layout.panels[i];
                    // A degree label is known by its place: its cell starts less than 10 pixels
                    // below the panel and its middle falls between the panel's sides.
                    if (text->cell.y > panel.bottom && text->cell.y < panel.bottom + 10 &&
                        (text->cell.x + right) / 2 >= panel.left &&
                        (text->cell.x + right) / 2 <= panel.right) {
                        xLabels[i].push_back(text->text);
                    }
                    // A value label ends within the 30 pixels left of 0°.
                    if (right > panel.left - 30 && right <= panel.left && middle >= panel.top &&
                        middle <= panel.bottom) {
                        std::string number = text->text;
                        // Any text in this strip is taken for a value label, so one with other
                        // characters stops the test before std::stod is given it.
                        ASSERT_EQ(number.find_first_not_of(digits), std::string::npos) << number;
                        if (const std::size_t separator = number.find(language.decimalSeparator);
                            separator != std::string::npos) {
                            // Only a number with a separator is checked: "10" may end in 0, "1,50"
                            // may not.
                            EXPECT_NE(number.back(), '0') << number;
                            // std::stod expects a point in the C locale and would stop at a comma,
                            // reading "1,5" as 1.
                            number.replace(separator, 1, ".");
                        }
                        const double value = std::stod(number);
                        EXPECT_NEAR(middle, SheetRow(layout, panel, value), 1) << text->text;
                        // Each comparison adds 0 or 1, so a label for 0 itself counts on neither
                        // side.
                        above[i] += value > 0;
                        below[i] += value < 0;
                    }
                }
            }
            for (std::size_t i = 0; i < layout.panels.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "n = " << i + 2);
                EXPECT_EQ(xLabels[i], degrees);
                EXPECT_GE(above[i], 1);
                EXPECT_GE(below[i], 1);
            }
        }
    }
}

// The grey curve is the sum of the whole series: within a pixel of 2000
// terms, added here from the term rules, wherever they have settled (away
// from the jumps); none where the series diverges.
TEST(SheetPageTest, LimitIsDrawnWhereTheSeriesConverges) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const SheetLayout layout = LayOutSheet(type);
        const SheetPanel& panel = layout.panels.back();
        const Recording recording = RecordPage(type);
        // Only the last panel's limit is compared with the sum, while `grey` counts limit segments
        // on the whole page.
        int checked = 0;
        int grey = 0;
        for (const RecordedOperation& r : recording.Operations()) {
            const auto* line = std::get_if<op::LineTo>(&r.operation);
            if (!line || r.state.pen != kSheetLimitColor) continue;
            ++grey;
            if (!Inside(panel, line->to)) continue;
            const double degrees = SheetColumnDegrees(panel, line->to.x - panel.left);
            const double x = degrees * std::numbers::pi / 180;
            // For a jump at 360 degrees, angles between 345 and 375 are skipped.
            bool nearJump = false;
            for (const double jump : LimitJumps(type, 0, 720))
                nearJump |= std::fabs(jump - degrees) < 15;
            if (nearJump) continue;
            double sum = std::sin(x);
            for (int k = 2; k <= 2000; ++k) {
                const TermRule term = kSeries[type].termRule(k);
                // A term with `negative` set, frequency 3 and divisor 9 adds -sin(3x) / 9.
                sum += (term.negative ? -1 : 1) * std::sin(term.frequency * x) / term.divisor;
            }
            // Rows grow downward, so the sum is subtracted: with the axis at row 100 and 20 pixels
            // per unit, a sum of 0.5 belongs at row 90.
            EXPECT_NEAR(line->to.y, panel.axisRow - layout.unit * sum, 1.0) << degrees << "°";
            ++checked;
        }
        if (HasLimit(type)) {
            // Keeps the test from passing when nearly all columns were skipped.
            EXPECT_GT(checked, 100);
        } else {
            EXPECT_EQ(grey, 0);
        }
    }
}

}  // namespace
}  // namespace wavemix
