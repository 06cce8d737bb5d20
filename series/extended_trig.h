// Sine and cosine in x87 extended precision for the arguments that occur in
// the picture (magnitudes below a few hundred radians).
#pragma once

namespace wavemix {

long double SinExtended(long double x);
long double CosExtended(long double x);

}  // namespace wavemix
