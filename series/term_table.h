// The table of term amplitudes and frequencies of one partial sum.
#pragma once

#include <array>
#include <cassert>

#include "basics.h"
#include "series_catalog.h"

namespace wavemix {

// An array of doubles indexed from 1, as the term numbers are.
template <int Size>
class OneBasedArray {
  public:
    double& operator[](int k) {
        assert(k >= 1 && k <= Size);
        return values_[k - 1];
    }
    double operator[](int k) const {
        assert(k >= 1 && k <= Size);
        return values_[k - 1];
    }

  private:
    std::array<double, Size> values_;
};

inline constexpr int kTermTableSize = 20;

// Entries are left uninitialised: FillTermTable writes entries 2..n and
// PartialSum reads only those. The sanitizers would not see a read of an
// unwritten entry; the term table's tests check which entries a fill writes.
// Term 1, the fundamental (amplitude 1, frequency 1), is implied and never
// stored in Amplitude or Frequency.
struct TermTable {
    OneBasedArray<kTermTableSize> Amplitude;
    OneBasedArray<kTermTableSize> Frequency;
};

// Writes Frequency[k] and Amplitude[k] for k = 2..n by the rule of `type`.
// A type that names no series, or n < 2, writes nothing.
void FillTermTable(FunctionType type, int n, TermTable& table);

}  // namespace wavemix
