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

// The files by number, for the page's canvas device, which loads each as a
// web font: the number of `file`, or -1 when the page does not carry it; the
// bytes of a number, none for one the page has not.
int EmbeddedFontNumber(const FontFile& file);
std::span<const std::uint8_t> EmbeddedFontFile(int number);

}  // namespace wavemix
