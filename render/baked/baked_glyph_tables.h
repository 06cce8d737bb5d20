// The tables that wavemix-bake-glyphs writes: glyph bitmaps and metrics that
// the FreeType source rendered at build time.
#pragma once

#include <cstdint>

#include "glyph_source.h"

namespace wavemix::baked {

struct Glyph {
    char32_t codePoint;
    int left;
    int top;
    int width;
    int rows;
    int advance;
    unsigned index;          // the glyph's index in its face
    unsigned coverageStart;  // rows × width bytes of kCoverage from here
};

// One font file at one em size.
struct Face {
    int file;  // index into kFiles
    int emPixels;
    LineMetrics metrics;
    const Glyph* glyphs;  // by ascending code point
    int glyphCount;
    Glyph missing;  // what the face draws for a code point it lacks
};

struct File {
    const char* path;
    int index;
};

// A family name and the file the FreeType source chose for it.
struct Name {
    const char* family;
    int file;
};

// Each list is empty (nullptr, count 0) on a machine without fonts.
extern const std::uint8_t* const kCoverage;
extern const File* const kFiles;
extern const int kFileCount;
extern const Face* const kFaces;
extern const int kFaceCount;
extern const Name* const kNames;
extern const int kNameCount;

}  // namespace wavemix::baked
