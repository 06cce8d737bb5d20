// One page of the convergence worksheet, drawn on a painter of the page's
// size (sheet_layout.h): the texts on top, then per panel the limit in light
// grey where the series has one, the axes with their labels, the partial sum
// in blue and, at the angle, a red line from the axis to the sum. The
// pointer chain is not drawn: it shows one angle, and for the series without
// a limit it outgrows any panel; the page is about the graphs.
#pragma once

#include <string>
#include <vector>

#include "basics.h"
#include "painter.h"

namespace wavemix {

inline constexpr Color kSheetLimitColor = 0xB4B4B4;

// The sizes of the page's text in points: the title, the subtitle and note,
// and the panels' labels.
inline constexpr int kSheetTitlePoints = 14;
inline constexpr int kSheetTextPoints = 9;
inline constexpr int kSheetLabelPoints = 8;

// The page's texts in the reader's language; an empty one is left out.
struct SheetPageText {
    std::string title;
    std::string subtitle;
    std::string note;                      // what the grey curve is, or that there is none
    std::vector<std::string> panelLabels;  // n = 2 ... 16
    std::string decimalSeparator = ",";    // in value labels such as 0,5; German by default
};

void PaintSheetPage(Painter& painter, FunctionType type, double angle, const SheetPageText& text);

}  // namespace wavemix
