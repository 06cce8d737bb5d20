#include "sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "partial_sum.h"
#include "plot_settings.h"
#include "series_limit.h"

namespace wavemix {
namespace {

constexpr int kMargin = 30;  // 8 mm
constexpr int kColumns = 3;
constexpr int kGridTop = kMargin + 62;
constexpr int kRowHeight = 133;
// Within a panel's cell: room for the value labels left of 0°, and above the
// graph for the panel's label.
constexpr int kLabelRoom = 30;
constexpr int kLabelRowHeight = 18;
// 720° in whole pixels divisible by 8, so that every multiple of 90° (the
// ticks and every jump of a limit) falls on a whole column.
constexpr int kGraphWidth = 288;
constexpr int kGraphHalfHeight = 47;
// Value labels at least this far apart.
constexpr int kLabelSpacing = 18;

// The largest magnitude that any panel of the page draws: every partial sum
// at every column, and the limit with both sides of its jumps.
double LargestValue(FunctionType type, const SheetPanel& panel) {
    double largest = 0;
    for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
        const PartialSum sum(type, n);
        for (int j = 0; j <= panel.right - panel.left; ++j) {
            largest = std::max(largest, std::fabs(sum.ValueAt(SheetColumnDegrees(panel, j))));
        }
    }
    if (HasLimit(type)) {
        for (int j = 0; j <= panel.right - panel.left; ++j) {
            const double degrees = SheetColumnDegrees(panel, j);
            for (const Approach side : {Approach::kFromBelow, Approach::kFromAbove}) {
                largest = std::max(largest, std::fabs(LimitApproaching(type, degrees, side)));
            }
        }
    }
    return largest;
}

// mantissa × 10^exponent, rounded once.
double Decimal(int mantissa, int exponent) {
    Extended power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power = power * Extended(10);
    return static_cast<double>(exponent < 0 ? Extended(mantissa) / power
                                            : Extended(mantissa) * power);
}

// The smallest step of 1, 2 or 5 times a power of ten that keeps labels
// apart: at least 1 unit where 1 unit fits into the graph's half height, so
// that the labels are whole numbers where they can be; otherwise at least the
// largest tenth, hundredth, ... that fits, so that a labelled value always
// stands above and below the axis.
void ChooseLabelStep(SheetLayout& layout) {
    int exponent = 0;
    while (Extended(Decimal(1, exponent)) * Extended(layout.unit) > Extended(kGraphHalfHeight))
        --exponent;
    for (;; ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            const double step = Decimal(mantissa, exponent);
            if (Extended(step) * Extended(layout.unit) >= Extended(kLabelSpacing)) {
                layout.labelStep = step;
                layout.labelDecimals = std::max(0, -exponent);
                return;
            }
        }
    }
}

}  // namespace

SheetLayout LayOutSheet(FunctionType type) {
    SheetLayout layout;
    layout.title = {kMargin, kMargin};
    layout.subtitle = {kMargin, kMargin + 26};
    layout.note = {kMargin, kMargin + 42};
    const int cellWidth = (kSheetPageWidth - 2 * kMargin) / kColumns;
    for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
        const int i = n - kTermCountRange.minimum;
        SheetPanel panel;
        panel.termCount = n;
        panel.left = kMargin + (i % kColumns) * cellWidth + kLabelRoom;
        panel.right = panel.left + kGraphWidth;
        panel.top = kGridTop + (i / kColumns) * kRowHeight + kLabelRowHeight;
        panel.axisRow = panel.top + kGraphHalfHeight;
        panel.bottom = panel.axisRow + kGraphHalfHeight;
        layout.panels.push_back(panel);
    }
    layout.unit = static_cast<double>(Extended(kGraphHalfHeight) /
                                      Extended(LargestValue(type, layout.panels.front())));
    ChooseLabelStep(layout);
    return layout;
}

double SheetColumnDegrees(const SheetPanel& panel, int j) {
    return static_cast<double>(Extended(j) * Extended(kAngleRange.maximum) /
                               Extended(panel.right - panel.left));
}

int SheetColumn(const SheetPanel& panel, double degrees) {
    return panel.left + RoundHalfEven(Extended(degrees) * Extended(panel.right - panel.left) /
                                      Extended(kAngleRange.maximum));
}

int SheetRow(const SheetLayout& layout, const SheetPanel& panel, double value) {
    return RoundHalfEven(Extended(panel.axisRow) - Extended(layout.unit) * Extended(value));
}

}  // namespace wavemix
