// Types and helpers shared by every layer of wavemix.
//
// Number rules: arithmetic between two stores runs in x87 extended precision
// (long double, 64-bit significand); every value that is kept is a double,
// rounded once when it is stored.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "wavemix needs long double to be the 80-bit extended format");

namespace wavemix {

// Index of the selected series, 0 to 10.
using FunctionType = int;

// The settings that one picture is painted from.
struct PlotSettings {
    double angle = 0;   // degrees, a whole number from 0 to 720
    int termCount = 2;  // n, 2 to 16
    int radius = 70;    // R in pixels, 40 to 100
    FunctionType functionType = 2;
    bool showCurve = false;
};

// pi/180 rounded to a 64-bit significand.
inline constexpr long double DegToRad = 0.017453292519943295769L;

// Rounds to the nearest integer, halves to the even neighbour. Takes the
// extended value so that a sum formed in extended precision is rounded only
// once. Values beyond the int range saturate.
int RoundHalfEven(long double value);

}  // namespace wavemix
