#include "glyph_cache.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace wavemix {
namespace {

struct GlyphKey {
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

const GlyphImage& CachedGlyph(FontFace& face, int emPixels, char32_t codePoint) {
    // Never emptied: the picture uses a few dozen glyphs at one size.
    // Elements of an unordered_map keep their address when it grows.
    static std::unordered_map<GlyphKey, GlyphImage, GlyphKeyHash> cache;
    const GlyphKey key{&face, emPixels, codePoint};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, face.RenderGlyph(emPixels, codePoint)).first->second;
}

}  // namespace wavemix
