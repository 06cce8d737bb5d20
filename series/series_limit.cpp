#include "series_limit.h"

#include <array>
#include <cassert>

#include "extended_log.h"
#include "extended_trig.h"
#include "series_catalog.h"

namespace wavemix {
namespace {

// One side of a limit at angle x (radians), in the stretch between two jumps
// that starts at `start` and has reached u = x - start: the closed form of
// that stretch, which holds on its closed ends as a one-sided limit. A limit
// without jumps gets u = x reduced to (-pi, pi].
using Stretch = Extended (*)(Extended x, Extended u, Extended start);

struct Limit {
    Stretch value;    // nullptr: the series has no limit
    int firstJump;    // degrees
    int jumpSpacing;  // degrees; 0: the limit is continuous
};

const Extended kHalfPi = kPi / Extended(2);
const Extended kQuarterPi = kPi / Extended(4);

// a ln|b|, 0 where a or b is 0: each use has a product that tends to 0 there.
Extended TimesLog(Extended a, Extended b) {
    if (a == Extended(0) || b == Extended(0)) return 0;
    return a * LogExtended(Abs(b));
}

// degrees - 360 k in (-180, 180]; exact, as both are whole or doubles.
Extended CentredDegrees(Extended degrees) {
    Extended turns = Floor((degrees + Extended(180)) / Extended(360));
    Extended t = degrees - Extended(360) * turns;
    if (t <= Extended(-180)) t = t + Extended(360);
    return t;
}

// Cl2, the Clausen function: sum of sin(kx)/k^2. For 0 <= x <= pi,
// x - x ln x + sum |B_2k| x^(2k+1) / (2k (2k+1)!), whose terms shrink at
// least fourfold; twelve reach below 10^-9 at x = pi.
Extended Clausen(Extended x) {
    struct Bernoulli {
        double numerator;
        double denominator;
    };
    // |B_2|, |B_4|, ..., |B_24|
    constexpr Bernoulli kBernoulli[] = {
        {1, 6}, {1, 30},     {1, 42},      {1, 30},       {5, 66},       {691, 2730},
        {7, 6}, {3617, 510}, {43867, 798}, {174611, 330}, {854513, 138}, {236364091, 2730},
    };
    const Extended x2 = x * x;
    Extended power = x;      // x^(2k+1)
    Extended factorial = 1;  // (2k+1)!
    Extended sum = x == Extended(0) ? Extended(0) : x - x * LogExtended(x);
    int k = 1;
    for (const Bernoulli& b : kBernoulli) {
        power = power * x2;
        factorial = factorial * Extended(2 * k) * Extended(2 * k + 1);
        sum = sum + Extended(b.numerator) / Extended(b.denominator) * power /
                        (Extended(2 * k) * factorial);
        ++k;
    }
    return sum;
}

// Each series' sum, from the classical sums sum sin(kx)/k = (pi - x)/2 and
// sum (-1)^(k+1) sin(kx)/k = x/2, the square wave, the triangle wave, and
// the logarithm's series on the unit circle (types 5, 7 and 8: the imaginary
// part of ln(1 + z)/z, -ln(1 - z^2)/z and w artanh w at z = e^(ix), w^2 = z).
const std::array<Limit, kSeriesCount> kLimits{{
    {nullptr, 0, 0},
    {nullptr, 0, 0},
    {[](Extended, Extended u, Extended) { return (kPi - u) / Extended(2); }, 0, 360},
    {[](Extended x, Extended u, Extended) { return SinExtended(x) + (u - kHalfPi) / Extended(2); },
     90, 180},
    {[](Extended, Extended u, Extended) { return (u - kPi) / Extended(2); }, 180, 360},
    {[](Extended x, Extended u, Extended) {
         const Extended twice = Extended(2) * x;
         return SinExtended(x) + (u - kHalfPi) * CosExtended(twice) -
                TimesLog(SinExtended(twice), Extended(2) * CosExtended(x));
     },
     90, 180},
    {[](Extended, Extended, Extended start) { return kQuarterPi * CosExtended(start); }, 0, 180},
    {[](Extended x, Extended u, Extended) {
         const Extended sine = SinExtended(x);
         return TimesLog(sine, Extended(2) * sine) - (u - kHalfPi) * CosExtended(x);
     },
     0, 180},
    {[](Extended, Extended u, Extended) {
         const Extended half = u / Extended(2);
         const Extended quarter = u / Extended(4);
         const Extended cotangent = CosExtended(quarter) / SinExtended(quarter);
         return TimesLog(SinExtended(half), cotangent) / Extended(2) +
                kQuarterPi * CosExtended(half);
     },
     0, 360},
    // pi/4 times the triangle wave asin(sin x).
    {[](Extended, Extended u, Extended) {
         const Extended tri = u > kHalfPi ? kPi - u : u < -kHalfPi ? -kPi - u : u;
         return kQuarterPi * tri;
     },
     0, 0},
    {[](Extended, Extended u, Extended) {
         const Extended c = Clausen(Abs(u));
         return u < Extended(0) ? -c : c;
     },
     0, 0},
}};

const Limit& LimitOf(FunctionType type) {
    assert(HasLimit(type));
    return kLimits[static_cast<std::size_t>(type)];
}

// The stretch's value at `degrees`, counting a jump at `degrees` as the end
// of the stretch before it (from below) or the start of the one after it.
Extended Evaluate(const Limit& limit, double degrees, Approach side) {
    const Extended d = degrees;
    if (limit.jumpSpacing == 0) return limit.value(d * DegToRad, CentredDegrees(d) * DegToRad, 0);
    const Extended spacing = limit.jumpSpacing;
    Extended start =
        Extended(limit.firstJump) + spacing * Floor((d - Extended(limit.firstJump)) / spacing);
    if (start == d && side == Approach::kFromBelow) start = start - spacing;
    return limit.value(d * DegToRad, (d - start) * DegToRad, start * DegToRad);
}

}  // namespace

bool HasLimit(FunctionType type) {
    return IsKnownFunctionType(type) && kLimits[static_cast<std::size_t>(type)].value != nullptr;
}

std::vector<double> LimitJumps(FunctionType type, double from, double to) {
    std::vector<double> jumps;
    if (!HasLimit(type)) return jumps;
    const Limit& limit = LimitOf(type);
    if (limit.jumpSpacing == 0) return jumps;
    const Extended spacing = limit.jumpSpacing;
    Extended jump = Extended(limit.firstJump) +
                    spacing * Ceil((Extended(from) - Extended(limit.firstJump)) / spacing);
    for (; jump <= Extended(to); jump = jump + spacing) jumps.push_back(static_cast<double>(jump));
    return jumps;
}

double LimitAt(FunctionType type, double degrees) {
    const Limit& limit = LimitOf(type);
    const Extended below = Evaluate(limit, degrees, Approach::kFromBelow);
    const Extended above = Evaluate(limit, degrees, Approach::kFromAbove);
    return static_cast<double>((below + above) / Extended(2));
}

double LimitApproaching(FunctionType type, double degrees, Approach side) {
    return static_cast<double>(Evaluate(LimitOf(type), degrees, side));
}

}  // namespace wavemix
