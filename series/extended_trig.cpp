#include "extended_trig.h"

#include <cmath>

#include "extended_trig_kernel.h"

namespace wavemix {

using trig_detail::CosKernel;
using trig_detail::kReductionLimit;
using trig_detail::Reduce;
using trig_detail::Reduced;
using trig_detail::SinKernel;

long double SinExtended(long double x) {
    return trig_detail::SinInline(x);
}

long double CosExtended(long double x) {
    if (!(std::fabs(x) < kReductionLimit)) return cosl(x);
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0:
            return CosKernel(a.r, a.tail);
        case 1:
            return -SinKernel(a.r, a.tail);
        case 2:
            return -CosKernel(a.r, a.tail);
        default:
            return SinKernel(a.r, a.tail);
    }
}

}  // namespace wavemix
