// The font files that the page carries inside, for the vector device's text:
// the ones the baked glyphs were rendered from, under the paths the native
// build found them at.
#pragma once

#include <cstdint>
#include <span>

#include "glyph_source.h"

namespace wavemix {

// The bytes of `file`, or none when the page does not carry it. Each file is
// unpacked on first use and kept.
std::span<const std::uint8_t> EmbeddedFontBytes(const FontFile& file);

}  // namespace wavemix
