#include "extended_log.h"

#include "extended_trig_kernel.h"

namespace wavemix {

Extended LogExtended(Extended x) {
    if (IsNaN(x) || !(x > Extended(0)) || x + x == x) return trig_detail::DefaultNaN();
    // x = m * 2^e with m in [1/sqrt 2, sqrt 2]; halving and doubling are exact.
    const Extended upper = ExtendedFromBits(0xb504f333f9de6484, -63);  // sqrt 2
    const Extended lower = upper / Extended(2);
    Extended m = x;
    int e = 0;
    while (m > upper) {
        m = m / Extended(2);
        ++e;
    }
    while (m < lower) {
        m = m * Extended(2);
        --e;
    }
    // ln m = 2 atanh s with |s| <= 0.172, where 16 odd powers reach past 2^-70.
    const Extended s = (m - Extended(1)) / (m + Extended(1));
    const Extended z = s * s;
    Extended series = 0;
    for (int n = 33; n >= 3; n -= 2) series = z * (Extended(1) / Extended(n) + series);
    return Extended(e) * kLn2 + Extended(2) * (s + s * series);
}

}  // namespace wavemix
