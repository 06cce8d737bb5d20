// Pictures as 8-bit RGB PNGs, written to any sink.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "byte_sink.h"
#include "drawing_surface.h"

namespace wavemix {

// Each writes the whole PNG to `sink`. On failure returns false; `error` then
// says what went wrong unless it was the sink that refused the bytes. The
// picture must have at least one pixel.

bool EncodePng(const DrawingSurface& surface, ByteSink& sink, std::string& error);

// Rows of red, green and blue bytes, width * 3 per row, at zlib's highest
// compression: for pictures that are kept, such as reference pictures.
bool EncodeSmallestPng(int width, int height, std::span<const std::uint8_t> rgb, ByteSink& sink,
                       std::string& error);

}  // namespace wavemix
