#include "text_renderer.h"

namespace wavemix {

// Placeholder bodies; the FreeType renderer is being written.
int EmPixelsForPoints(int points) { return points * 96 / 72; }
TextExtent MeasureText(std::string_view, int, std::string_view) { return {0, 0}; }
int RenderText(PixelView, int, int, std::string_view, int, std::string_view, std::uint32_t, Fill) {
    return 0;
}

}  // namespace wavemix
