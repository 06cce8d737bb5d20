#include "extended_trig.h"

#include "extended_trig_kernel.h"

namespace wavemix {

Extended SinExtended(Extended x) {
    return trig_detail::SinTurned(x, 0);
}

Extended CosExtended(Extended x) {
    return trig_detail::SinTurned(x, 1);
}

Extended AtanExtended(Extended t) {
    if (IsNaN(t)) return t;
    if (t < 0) return -AtanExtended(-t);
    if (t > Extended(1)) return kPi / Extended(2) - AtanExtended(Extended(1) / t);
    // atan t = 2 atan(t / (1 + sqrt(1 + t^2))); twice brings t below
    // tan(pi/16) < 0.2, where 16 terms of the series reach past 2^-70.
    Extended u = t;
    for (int i = 0; i < 2; ++i) u = u / (Extended(1) + Sqrt(Extended(1) + u * u));
    const Extended z = u * u;
    Extended series = 0;
    for (int n = 31; n >= 3; n -= 2) {
        series = z * (Extended(n % 4 == 1 ? 1 : -1) / Extended(n) + series);
    }
    return Extended(4) * (u + u * series);
}

}  // namespace wavemix
