// The partial sum of a series in plain numbers: y(x) is the sum over the terms
// of amplitude * sin(frequency * x), x in degrees, and the chain of pointers
// whose tips add the terms one by one. A caller evaluates it at any angle.
#pragma once

#include <array>

#include "basics.h"
#include "term_table.h"
#ifndef WAVEMIX_HARDWARE_EXTENDED
#include "unpacked_extended.h"
#endif

namespace wavemix {

struct PlainPoint {
    double x;
    double y;
};

// Where the sum is drawn: a value v on an axis lands at origin + unit * v. A
// negative unit turns an axis round (pixel rows grow downward). The mapping
// is not applied to a finished sum: each partial sum is formed in extended
// precision from the previous stored one and stored as a double, so a frame
// gives exactly the numbers that adding the scaled pointers gives. The
// default frame is the plain one.
struct Frame {
    double originX = 0;
    double originY = 0;
    double unitX = 1;
    double unitY = 1;
};

// Frequency and signed amplitude of one term.
struct Term {
    double frequency;
    double amplitude;
};

// Tip k of the pointer chain at index k - 1.
using PointerTips = std::array<PlainPoint, kTermTableSize>;

class PartialSum {
  public:
    // Terms 1..termCount (1 <= termCount <= kTermTableSize) of series `type`;
    // a type that names no series is the fundamental alone.
    PartialSum(FunctionType type, int termCount, const Frame& frame = {});

    int TermCount() const { return n_; }
    // Term k, 1 <= k <= TermCount(); term 1 is the fundamental (1, 1).
    Term TermAt(int k) const;

    // The sum at `degrees`, in the frame's y units. At an angle where both
    // are evaluated it equals the y of the last tip bit for bit.
    double ValueAt(double degrees) const;

    // Tips 1..TermCount() at `degrees`; tip 1 is the origin plus the
    // fundamental's pointer.
    PointerTips TipsAt(double degrees) const;

  private:
    Frame frame_;
    int n_;
    std::array<Term, kTermTableSize> terms_;
    // Per term, in extended precision as each step uses them: the frequency
    // and the pointer's length in x and y units.
    std::array<Extended, kTermTableSize> frequency_;
    std::array<Extended, kTermTableSize> lengthX_;
    std::array<Extended, kTermTableSize> lengthY_;
#ifndef WAVEMIX_HARDWARE_EXTENDED
    // The frequencies and y lengths once more, unpacked for ValueAt's fast
    // steps, where every one of them is normal or zero.
    bool termsUnpacked_ = false;
    std::array<UnpackedExtended, kTermTableSize> unpackedFrequency_;
    std::array<UnpackedExtended, kTermTableSize> unpackedLengthY_;
#endif
};

}  // namespace wavemix
