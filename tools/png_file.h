// Writing a surface as a PNG file without ever leaving a partial file behind.
#pragma once

#include <string>

#include "drawing_surface.h"

namespace wavemix {

// Writes `surface` as an 8-bit RGB PNG to a new temporary file in the folder
// of `path`, then renames it onto `path`. On failure `path` is untouched (an
// existing file survives), the temporary file is removed, and `error` says
// what went wrong. The surface must have at least one pixel.
bool WritePngFile(const std::string& path, const DrawingSurface& surface, std::string& error);

}  // namespace wavemix
