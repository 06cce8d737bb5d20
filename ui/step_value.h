// The value of a numeric field: a whole number held within [minimum, maximum].
#pragma once

namespace wavemix {

class StepValue {
  public:
    // `initial` is clamped into the range like any other value.
    StepValue(int minimum, int maximum, int initial);

    int Value() const { return value_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    // Adds `delta` and clamps the result. Returns true when the number changed,
    // so a step at the end of the range reports nothing.
    bool Step(int delta);
    // Rounds halves to the even neighbour and clamps. Returns true when the
    // number changed.
    bool Set(double value);

  private:
    bool Store(long long candidate);

    int minimum_;
    int maximum_;
    int value_;
};

}  // namespace wavemix
