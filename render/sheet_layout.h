// The convergence worksheet's page in pixels at 96 per inch: A4 landscape
// with three lines of text on top and the fifteen partial sums n = 2 ... 16
// below, three panels across and five down. Each panel is the graph of one
// partial sum over 0° to 720°, on a vertical scale that all panels of the
// page share and that the largest value on the page fills.
#pragma once

#include <vector>

#include "basics.h"
#include "pixel_view.h"

namespace wavemix {

// A4 landscape, 297 x 210 mm, in whole pixels that stay on the paper.
inline constexpr int kSheetPageWidth = 1122;
inline constexpr int kSheetPageHeight = 793;

// The graph of one partial sum, all bounds inclusive: 0° at column left,
// 720° at column right, the page's largest value at row top and its negative
// at row bottom, 0 at axisRow.
struct SheetPanel {
    int termCount;
    int left;
    int right;
    int top;
    int bottom;
    int axisRow;
};

struct SheetLayout {
    // Top left of the title, the subtitle and the line about the limit.
    Point title;
    Point subtitle;
    Point note;
    std::vector<SheetPanel> panels;  // n = 2 ... 16
    double unit;                     // pixels per unit of the sums, in every panel
    double labelStep;                // the value labels' spacing in units: 1, 2 or 5 × 10^k
    int labelDecimals;               // the places after the point that the labels need
};

SheetLayout LayOutSheet(FunctionType type);

// The angle of column left + j of a panel, stored as a double; the last
// column is 720° exactly.
double SheetColumnDegrees(const SheetPanel& panel, int j);

// The column of an angle in a panel, rounded once.
int SheetColumn(const SheetPanel& panel, double degrees);

// The row of a value in a panel, rounded once.
int SheetRow(const SheetLayout& layout, const SheetPanel& panel, double value);

}  // namespace wavemix
