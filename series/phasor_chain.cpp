#include "phasor_chain.h"

#include "extended_trig.h"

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

long double PhaseOf(const Term& term, double degrees) {
    return term.frequency * degrees * DegToRad;
}

}  // namespace

void ComputeFirstTip(double theta, int cx, int cy, int R, TermTable& table) {
    const Term term = TermOf(1, R, table);
    const long double phi = PhaseOf(term, theta);
    table.TipX[1] = cx + CosExtended(phi) * term.length;
    table.TipY[1] = cy - SinExtended(phi) * term.length;
}

void ComputeRemainingTips(double theta, int R, int n, TermTable& table) {
    for (int k = 2; k <= n; ++k) {
        const Term term = TermOf(k, R, table);
        const long double phi = PhaseOf(term, theta);
        table.TipX[k] = table.TipX[k - 1] + CosExtended(phi) * term.length;
        table.TipY[k] = table.TipY[k - 1] - SinExtended(phi) * term.length;
    }
}

void ComputeTips(double theta, int cx, int cy, int R, int n, TermTable& table) {
    ComputeFirstTip(theta, cx, cy, R, table);
    ComputeRemainingTips(theta, R, n, table);
}

double SumCurveValue(int j, double scale, int cy, int R, int n, const TermTable& table) {
    const double x = j / static_cast<long double>(scale);
    double v = cy;
    for (int k = 1; k <= n; ++k) {
        const Term term = TermOf(k, R, table);
        v = v - SinExtended(PhaseOf(term, x)) * term.length;
    }
    return v;
}

}  // namespace wavemix
