#include "partial_sum.h"

#include <cassert>
#include <cmath>

#include "extended_trig.h"
#include "extended_trig_kernel.h"

namespace wavemix {
namespace {

// The product is formed first, then the conversion to radians.
[[gnu::always_inline]] inline Extended PhaseOf(Extended frequency, double degrees) {
    return frequency * Extended(degrees) * DegToRad;
}

#ifndef WAVEMIX_HARDWARE_EXTENDED
constexpr bool NormalOrZero(SoftExtended x) {
    return x.IsZero() || soft_detail::IsNormal(x);
}

// ValueAt's steps on unpacked numbers, which skip the checks of every
// software operation; false where they might not give the same bits. They do
// for a finite angle and finite terms whose phases the unpacked sine serves:
// the lengths are products of two doubles, so each sine scaled by one and its
// sum with a double stays far from the subnormals and from overflow. A phase
// that underflowed or overflowed fails the sine's range.
bool UnpackedValue(double origin, double degrees, int n, const Extended* frequency,
                   const Extended* lengthY, double& value) {
    if (!std::isfinite(degrees)) return false;
    const UnpackedExtended angle(degrees);
    const UnpackedExtended degToRad(DegToRad);
    double v = origin;
    for (int i = 0; i < n; ++i) {
        if (!NormalOrZero(frequency[i]) || !NormalOrZero(lengthY[i])) return false;
        const UnpackedExtended phase = UnpackedExtended(frequency[i]) * angle * degToRad;
        if (!trig_detail::InUnpackedSineRange(phase)) return false;
        // The sum so far mostly outweighs a term by far; AddSmaller gives any
        // other sum through the general addition.
        v = static_cast<double>(AddSmaller(
            UnpackedExtended(v), trig_detail::UnpackedTurnedSine(phase, 0) * UnpackedExtended(lengthY[i])));
    }
    value = v;
    return true;
}
#endif

}  // namespace

PartialSum::PartialSum(FunctionType type, int termCount, const Frame& frame)
    : frame_(frame), n_(IsKnownFunctionType(type) ? termCount : 1) {
    assert(n_ >= 1 && n_ <= kTermTableSize);
    TermTable table;
    FillTermTable(type, n_, table);
    for (int k = 1; k <= n_; ++k) {
        const Term term = k == 1 ? Term{1, 1} : Term{table.Frequency[k], table.Amplitude[k]};
        terms_[k - 1] = term;
        frequency_[k - 1] = term.frequency;
        lengthX_[k - 1] = Extended(frame.unitX) * Extended(term.amplitude);
        lengthY_[k - 1] = Extended(frame.unitY) * Extended(term.amplitude);
    }
}

Term PartialSum::TermAt(int k) const {
    assert(k >= 1 && k <= n_);
    return terms_[k - 1];
}

double PartialSum::ValueAt(double degrees) const {
    double v = frame_.originY;
#ifndef WAVEMIX_HARDWARE_EXTENDED
    if (UnpackedValue(v, degrees, n_, frequency_.data(), lengthY_.data(), v)) return v;
#endif
    for (int i = 0; i < n_; ++i) {
        v = static_cast<double>(v + trig_detail::SinInline(PhaseOf(frequency_[i], degrees)) * lengthY_[i]);
    }
    return v;
}

PointerTips PartialSum::TipsAt(double degrees) const {
    PointerTips tips;
    PlainPoint tip{frame_.originX, frame_.originY};
    for (int i = 0; i < n_; ++i) {
        const Extended phi = PhaseOf(frequency_[i], degrees);
        tip.x = static_cast<double>(tip.x + CosExtended(phi) * lengthX_[i]);
        tip.y = static_cast<double>(tip.y + SinExtended(phi) * lengthY_[i]);
        tips[i] = tip;
    }
    return tips;
}

}  // namespace wavemix
