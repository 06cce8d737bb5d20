// wavemix-scaled-picture TYPE TERMS RADIUS ANGLE CURVE SCALE: the plot's
// picture at SCALE as the native vector device draws it, opaque RGBA bytes
// on standard output, row by row. The page's tests compare the WebAssembly
// module's picture at that scale with it.
#include <cstdio>
#include <cstdlib>

#include "cairo_device.h"
#include "plot_geometry.h"
#include "scaled_vector_picture.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: wavemix-scaled-picture TYPE TERMS RADIUS ANGLE CURVE SCALE\n");
        return 2;
    }
    wavemix::PlotSettings settings;
    settings.functionType = std::atoi(argv[1]);
    settings.termCount = std::atoi(argv[2]);
    settings.radius = std::atoi(argv[3]);
    settings.angle = std::atoi(argv[4]);
    settings.showCurve = std::atoi(argv[5]) != 0;
    wavemix::CairoFonts fonts;
    const std::vector<std::uint8_t> rgba = wavemix::OpaqueScaledPicture(
        settings, wavemix::kPlotWidth, wavemix::kPlotHeight, std::atof(argv[6]), fonts);
    const bool written = std::fwrite(rgba.data(), 1, rgba.size(), stdout) == rgba.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
