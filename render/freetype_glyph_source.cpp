/*
 * Lays out text from cached faces and glyphs, with one mutex around the registry and the glyph
 * map. LayOut finds the face, then hands LayOutCodePoints a lookup that renders a glyph on its
 * first use. The member functions that take the lock must not call one another, because std::mutex
 * is not recursive.
 */
#include "freetype_glyph_source.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "freetype_faces.h"
#include "text_layout.h"

namespace wavemix {
namespace {

struct GlyphKey {
    // The address can identify the face because the registry keeps each face until it is destroyed
    // itself.
    const FontFace* face;
    int emPixels;
    char32_t codePoint;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        std::size_t hash = std::hash<const FontFace*>{}(key.face);
        hash = hash * 31 + std::hash<int>{}(key.emPixels);
        return hash * 31 + std::hash<char32_t>{}(key.codePoint);
    }
};

}  // namespace

struct FreeTypeGlyphSource::Faces {
    FontRegistry registry;
    // Never emptied: the picture uses a few dozen glyphs at one size.
    // Elements of an unordered_map keep their address when it grows.
    std::unordered_map<GlyphKey, GlyphImage, GlyphKeyHash> glyphs;
};

FreeTypeGlyphSource::FreeTypeGlyphSource() : faces_(std::make_unique<Faces>()) {}

// Defined here, where Faces is a complete type, as the unique_ptr needs to delete it.
FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;

TextLayout FreeTypeGlyphSource::LayOut(std::string_view family, int emPixels,
                                       std::string_view utf8) const {
    const std::lock_guard<std::mutex> lock(lock_);
    // The size is tested first, so a size of zero or less loads no font and gives the empty
    // layout.
    FontFace* face = emPixels > 0 ? faces_->registry.ForName(family) : nullptr;
    if (!face) return {};
    return LayOutCodePoints(
        face->File(), face->Metrics(emPixels), utf8, [&](char32_t codePoint) -> const GlyphImage& {
            const GlyphKey key{face, emPixels, codePoint};
            auto it = faces_->glyphs.find(key);
            if (it == faces_->glyphs.end()) {
                it = faces_->glyphs.emplace(key, face->RenderGlyph(emPixels, codePoint)).first;
            }
            return it->second;
        });
}

const FontFile* FreeTypeGlyphSource::Face(std::string_view family) const {
    const std::lock_guard<std::mutex> lock(lock_);
    const FontFace* face = faces_->registry.ForName(family);
    return face ? &face->File() : nullptr;
}

std::string FreeTypeGlyphSource::MissingFaceReason(std::string_view family) const {
    const std::lock_guard<std::mutex> lock(lock_);
    // ForName runs before WhyNoFace because a failed load records the unreadable file that the
    // reason mentions.
    if (faces_->registry.ForName(family)) return "";
    return faces_->registry.WhyNoFace(family);
}

const FreeTypeGlyphSource& FreeTypeGlyphs() {
    // Built on the first call; C++ makes that initialisation happen once even when threads race
    // for it.
    static const FreeTypeGlyphSource source;
    return source;
}

std::string MissingFaceReason(std::string_view family) {
    return FreeTypeGlyphs().MissingFaceReason(family);
}

}  // namespace wavemix
