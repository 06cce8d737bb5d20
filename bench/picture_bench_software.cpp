// The worst picture once more, with the software extended type, so that one
// run sets it beside the hardware's. This file and the copies of the number
// libraries it links are compiled with namespace wavemix renamed, so that
// both sets live in one program.
#include "worst_picture.h"

namespace wavemix {
namespace {

void BM_PictureWorstSoftware(benchmark::State& state) {
    PaintPictures(state, WorstSettings());
}
BENCHMARK(BM_PictureWorstSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wavemix
