// Sine and cosine in x87 extended precision for the arguments that occur in
// the picture (magnitudes below a few hundred radians). They agree with the C
// library's sinl and cosl to within 2 units in the last place (1 in practice)
// and cost a fraction of them; sin 0 is exactly 0 and cos 0 exactly 1.
// Magnitudes from 2048 up, infinities and NaNs go to sinl and cosl.
#pragma once

namespace wavemix {

long double SinExtended(long double x);
long double CosExtended(long double x);

}  // namespace wavemix
