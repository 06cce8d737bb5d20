// A surface as an 8-bit RGB PNG, written to any sink.
#pragma once

#include <string>

#include "byte_sink.h"
#include "drawing_surface.h"

namespace wavemix {

// Writes the whole PNG to `sink`. On failure returns false; `error` then
// says what went wrong unless it was the sink that refused the bytes. The
// surface must have at least one pixel.
bool EncodePng(const DrawingSurface& surface, ByteSink& sink, std::string& error);

}  // namespace wavemix
