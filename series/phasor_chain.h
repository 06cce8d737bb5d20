// The pointer tips at the current angle and the sum curve, in pixel
// coordinates of the plot area (x to the right, y downward).
#pragma once

#include <array>

#include "term_table.h"

namespace wavemix {

// Writes tip 1, the end of the fundamental's pointer. Needs no term entries,
// so it can run before the table is filled.
void ComputeFirstTip(double theta, int cx, int cy, int R, TermTable& table);

// Writes tips 2..n from tip 1 and the filled entries 2..n.
void ComputeRemainingTips(double theta, int R, int n, TermTable& table);

// Writes TipX[1..n] and TipY[1..n] for the angle theta in degrees about the
// anchor (cx, cy).
void ComputeTips(double theta, int cx, int cy, int R, int n, TermTable& table);

// The real pixel row of the sum curve at column j (1 or more) of the graph.
// At a column whose angle equals theta it equals TipY[n] bit for bit.
double SumCurveValue(int j, double scale, int cy, int R, int n, const TermTable& table);

// The sum curve of one picture, its terms read from the table once.
// ValueAt(j) is SumCurveValue(j, scale, cy, R, n, table).
class SumCurve {
  public:
    SumCurve(double scale, int cy, int R, int n, const TermTable& table);
    double ValueAt(int j) const;

  private:
    double scale_;
    int cy_;
    int n_;
    // Term k at index k - 1, both in extended precision as each step uses them.
    std::array<long double, kTermTableSize> frequency_;
    std::array<long double, kTermTableSize> length_;
};

}  // namespace wavemix
