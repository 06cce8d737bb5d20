#include "extended_trig.h"

#include <cmath>

namespace wavemix {

long double SinExtended(long double x) { return sinl(x); }
long double CosExtended(long double x) { return cosl(x); }

}  // namespace wavemix
