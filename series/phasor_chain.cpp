/*
 * Adds a series' terms as a chain of pointers, either storing each running sum as a tip in the
 * table or working out just the vertical sum at a graph column. Both paths share TermOf and
 * PhaseOf and round after each term, which keeps their results identical at equal angles. SumCurve
 * copies its terms, so later table changes do not reach it.
 */
#include "phasor_chain.h"

#include <cassert>

#include "extended_trig.h"
#include "extended_trig_kernel.h"

namespace wavemix {
namespace {

// One pointer's step: the angle is formed as (frequency * theta) * DegToRad,
// product first, and only the new coordinate is rounded to double.
struct Term {
    long double frequency;
    long double length;  // signed, R * amplitude
};

Term TermOf(int k, int R, const TermTable& table) {
    if (k == 1) return {1.0L, static_cast<long double>(R)};
    return {table.Frequency[k], static_cast<long double>(R) * table.Amplitude[k]};
}

long double PhaseOf(long double frequency, double degrees) {
    return frequency * degrees * DegToRad;
}

}  // namespace

void ComputeFirstTip(double theta, int cx, int cy, int R, TermTable& table) {
    const Term term = TermOf(1, R, table);
    const long double phi = PhaseOf(term.frequency, theta);
    table.TipX[1] = cx + CosExtended(phi) * term.length;
    // Rows grow downward, so the sine is subtracted: cy 100, R 70 and theta 90 give row 30.
    table.TipY[1] = cy - SinExtended(phi) * term.length;
}

void ComputeRemainingTips(double theta, int R, int n, TermTable& table) {
    // Ascending order matters, as each tip builds on the stored one before it; n below 2 writes
    // nothing.
    for (int k = 2; k <= n; ++k) {
        const Term term = TermOf(k, R, table);
        const long double phi = PhaseOf(term.frequency, theta);
        table.TipX[k] = table.TipX[k - 1] + CosExtended(phi) * term.length;
        table.TipY[k] = table.TipY[k - 1] - SinExtended(phi) * term.length;
    }
}

void ComputeTips(double theta, int cx, int cy, int R, int n, TermTable& table) {
    ComputeFirstTip(theta, cx, cy, R, table);
    ComputeRemainingTips(theta, R, n, table);
}

double SumCurveValue(int j, double scale, int cy, int R, int n, const TermTable& table) {
    return SumCurve(scale, cy, R, n, table).ValueAt(j);
}

SumCurve::SumCurve(double scale, int cy, int R, int n, const TermTable& table)
    : scale_(scale), cy_(cy), n_(n) {
    assert(n >= 0 && n <= kTermTableSize);
    for (int k = 1; k <= n; ++k) {
        const Term term = TermOf(k, R, table);
        frequency_[k - 1] = term.frequency;
        length_[k - 1] = term.length;
    }
}

double SumCurve::ValueAt(int j) const {
    const double x = j / static_cast<long double>(scale_);
    double v = cy_;
    for (int i = 0; i < n_; ++i) {
        // Keeping v a double repeats the tips' rounding at each term; a wider running sum could
        // end in different bits.
        v = v - trig_detail::SinInline(PhaseOf(frequency_[i], x)) * length_[i];
    }
    return v;
}

}  // namespace wavemix
