// The tables that embed_fonts.js writes: the baked glyphs' font files,
// compressed with zlib.
#pragma once

#include <cstddef>

namespace wavemix::embedded {

struct FontData {
    const char* path;  // where the native build found it
    const unsigned char* deflated;
    std::size_t deflatedSize;
    std::size_t size;
};

extern const FontData kFonts[];
extern const int kFontCount;

}  // namespace wavemix::embedded
