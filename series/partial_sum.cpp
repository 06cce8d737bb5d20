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

// At most 11 significant bits: the product with a double's 53 is exact. The
// series' frequencies are whole numbers far below 2^11.
constexpr bool ShortSignificand(SoftExtended x) {
    return (x.Significand() & ((std::uint64_t{1} << 53) - 1)) == 0;
}

// ValueAt's steps on unpacked numbers, which skip the checks of every
// software operation; false where they might not give the same bits. They do
// for a finite angle and terms whose phases the unpacked sine serves: the
// lengths are products of two doubles, so each sine scaled by one stays far
// from the subnormals and from overflow. A phase that underflowed or
// overflowed fails the sine's range, a partial sum beyond a double's normal
// range the rounding to a double. The frequencies have short significands,
// so that frequency * angle needs no rounding.
bool UnpackedValue(double origin, double degrees, int n, const UnpackedExtended* frequency,
                   const UnpackedExtended* lengthY, double& value) {
    if (!std::isfinite(degrees)) return false;
    const UnpackedExtended angle(degrees);
    const UnpackedExtended degToRad(DegToRad);
    // Each partial sum is stored as a double, here kept unpacked.
    UnpackedExtended sum(origin);
    for (int i = 0; i < n; ++i) {
        const UnpackedExtended phase = ExactProduct(frequency[i], angle) * degToRad;
        if (!trig_detail::InUnpackedSineRange(phase)) return false;
        // The sum so far mostly outweighs a term by far; AddSmaller gives any
        // other sum through the general addition.
        const UnpackedExtended exact =
            AddSmaller(sum, trig_detail::UnpackedTurnedSine(phase, 0) * lengthY[i]);
        if (!RoundedToDouble(exact, sum)) return false;
    }
    value = static_cast<double>(sum);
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
#ifndef WAVEMIX_HARDWARE_EXTENDED
    termsUnpacked_ = true;
    for (int i = 0; i < n_; ++i) {
        termsUnpacked_ = termsUnpacked_ && NormalOrZero(frequency_[i]) &&
                         ShortSignificand(frequency_[i]) && NormalOrZero(lengthY_[i]);
        unpackedFrequency_[i] = UnpackedExtended(frequency_[i]);
        unpackedLengthY_[i] = UnpackedExtended(lengthY_[i]);
    }
#endif
}

Term PartialSum::TermAt(int k) const {
    assert(k >= 1 && k <= n_);
    return terms_[k - 1];
}

double PartialSum::ValueAt(double degrees) const {
    double v = frame_.originY;
#ifndef WAVEMIX_HARDWARE_EXTENDED
    if (termsUnpacked_ &&
        UnpackedValue(v, degrees, n_, unpackedFrequency_.data(), unpackedLengthY_.data(), v)) {
        return v;
    }
#endif
    for (int i = 0; i < n_; ++i) {
        v = static_cast<double>(v + trig_detail::SinInline(PhaseOf(frequency_[i], degrees)) *
                                        lengthY_[i]);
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
