#include "partial_sum.h"

#include <cassert>

#include "extended_trig.h"
#include "extended_trig_kernel.h"

namespace wavemix {
namespace {

// The product is formed first, then the conversion to radians.
[[gnu::always_inline]] inline Extended PhaseOf(Extended frequency, double degrees) {
    return frequency * Extended(degrees) * DegToRad;
}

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
