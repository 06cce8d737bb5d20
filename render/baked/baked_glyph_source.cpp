/*
 * Lays out text from glyph tables compiled into the program. The constructor unpacks the tables
 * into files_ and faces_, keeping the files' order because faces refer to them by index. LayOut
 * then picks the face for a family and pixel size and hands LayOutCodePoints a lookup through
 * GlyphOf.
 */
#include "baked_glyph_source.h"

#include <algorithm>

#include "baked_glyph_tables.h"
#include "family_name.h"
#include "text_layout.h"

namespace wavemix {
namespace {

GlyphImage ImageOf(const baked::Glyph& glyph) {
    const std::uint8_t* coverage = baked::kCoverage + glyph.coverageStart;
    // Widened before multiplying, so that the product is not limited to int.
    return {glyph.left,
            glyph.top,
            glyph.width,
            glyph.rows,
            glyph.advance,
            glyph.index,
            {coverage, coverage + static_cast<std::ptrdiff_t>(glyph.width) * glyph.rows}};
}

// The file FreeType chose for `family` at build time; a name that was not
// baked gets the fallback family's, as FreeType gives it for a family that is
// not installed. -1: no face.
int FileFor(std::string_view family) {
    // The fallback is only remembered while the search goes on, so an exact match wins even when
    // it stands later in the table.
    int fallback = -1;
    for (int i = 0; i < baked::kNameCount; ++i) {
        if (SameFamilyName(baked::kNames[i].family, family)) return baked::kNames[i].file;
        if (SameFamilyName(baked::kNames[i].family, kFallbackFamily)) {
            fallback = baked::kNames[i].file;
        }
    }
    return fallback;
}

}  // namespace

BakedGlyphSource::BakedGlyphSource() {
    for (int i = 0; i < baked::kFileCount; ++i) {
        files_.push_back({baked::kFiles[i].path, baked::kFiles[i].index});
    }
    for (int i = 0; i < baked::kFaceCount; ++i) {
        const baked::Face& baked = baked::kFaces[i];
        Face face{baked.file, baked.emPixels, baked.metrics, {}, {}, ImageOf(baked.missing)};
        for (int g = 0; g < baked.glyphCount; ++g) {
            // codePoints and glyphs run in parallel: a position found in one is used in the other.
            face.codePoints.push_back(baked.glyphs[g].codePoint);
            face.glyphs.push_back(ImageOf(baked.glyphs[g]));
        }
        faces_.push_back(std::move(face));
    }
}

const GlyphImage& BakedGlyphSource::GlyphOf(const Face& face, char32_t codePoint) const {
    // lower_bound gives the first code point not below the one sought, hence the test for
    // equality: between 0x7E and 0xA0, a search for 0x80 stops at 0xA0 and yields the missing
    // glyph.
    const auto it = std::lower_bound(face.codePoints.begin(), face.codePoints.end(), codePoint);
    if (it == face.codePoints.end() || *it != codePoint) return face.missing;
    return face.glyphs[static_cast<std::size_t>(it - face.codePoints.begin())];
}

TextLayout BakedGlyphSource::LayOut(std::string_view family, int emPixels,
                                    std::string_view utf8) const {
    const int file = FileFor(family);
    const auto face = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) {
        return f.file == file && f.emPixels == emPixels;
    });
    // Sizes are not scaled: one that was not baked gives an empty layout, as does file -1.
    if (face == faces_.end()) return {};
    return LayOutCodePoints(
        files_[static_cast<std::size_t>(face->file)], face->metrics, utf8,
        [&](char32_t codePoint) -> const GlyphImage& { return GlyphOf(*face, codePoint); });
}

const BakedGlyphSource& BakedGlyphs() {
    // Built on the first call, once even if several threads make it.
    static const BakedGlyphSource source;
    return source;
}

}  // namespace wavemix
