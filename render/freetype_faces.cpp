/*
 * Turns a family name into an open FreeType face, and a face into line metrics and glyph images of
 * 8-bit coverage. ForName leads through LoadFamily, which asks fontconfig for a file, to LoadFile,
 * which opens it. Results are kept by name and by file; byFile_ owns the faces, while byName_ only
 * points at them. A face has one current pixel size, so Metrics and RenderGlyph call SelectSize
 * before they read from it. Nothing here locks, so calls must not overlap.
 */
#include "freetype_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "family_name.h"

namespace wavemix {
namespace {

// A 26.6 fixed-point distance in whole pixels, halves away from zero.
int WholePixels(FT_Pos value) {
    // Integer division truncates towards zero, so a negative value is negated, rounded and negated
    // back: 96 (1.5 pixels) gives 2 and -96 gives -2, where (-96 + 32) / 64 would give -1.
    return static_cast<int>(value >= 0 ? (value + 32) / 64 : -((-value + 32) / 64));
}

}  // namespace

FontRegistry::FontRegistry() {
    // A failure here does not throw: the null pointer makes LoadFamily find nothing, and WhyNoFace
    // reports it.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    config_ = FcInitLoadConfigAndFonts();
}

FontRegistry::~FontRegistry() {
    byName_.clear();
    byFile_.clear();  // every FT_Done_Face before FT_Done_FreeType
    if (library_) FT_Done_FreeType(library_);
    if (config_) FcConfigDestroy(config_);
}

std::string FontRegistry::WhyNoFace(std::string_view family) const {
    if (!library_) return "FreeType could not be started, so no text is drawn";
    if (!config_) return "fontconfig found no configuration, so no text is drawn";
    const std::string fallback = std::string(kFallbackFamily) + " (package fonts-dejavu-core)";
    std::string reason =
        family.empty() || SameFamilyName(family, kFallbackFamily)
            ? "the font " + fallback + " is not installed"
            : "neither the font " + std::string(family) + " nor " + fallback + " is installed";
    // LoadFile sets this name, so it appears only after a ForName call has tried and failed to
    // open a file.
    if (!unreadableFile_.empty()) reason += "; " + unreadableFile_ + " could not be read";
    return reason + ", so no text is drawn";
}

FontFace* FontRegistry::ForName(std::string_view family) {
    std::string key(family);
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    FontFace* face = key.empty() ? nullptr : LoadFamily(key);
    // The fallback's own name does not recurse again, which ends the search. If an unknown name
    // falls back successfully, the same face is stored under both names; if not, both hold
    // nullptr.
    if (!face && key != kFallbackFamily) face = ForName(kFallbackFamily);
    // Misses are remembered too, so that fontconfig is asked once per name.
    byName_.emplace(std::move(key), face);
    return face;
}

FontFace* FontRegistry::LoadFamily(const std::string& family) {
    if (!library_ || !config_) return nullptr;
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, name);
    // Substitution can add other families to the pattern, so the match may belong to one of those
    // and its names have to be compared with the one asked for.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;

    // fontconfig always returns some font; only its own family will do.
    bool sameFamily = false;
    FcChar8* matchFamily = nullptr;
    // A font can list several family names, so each is compared; the loop ends when index n has no
    // entry.
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &matchFamily) == FcResultMatch; ++n) {
        if (SameFamilyName(reinterpret_cast<const char*>(matchFamily), family)) {
            sameFamily = true;
        }
    }
    FcChar8* file = nullptr;
    int index = 0;
    FontFace* face = nullptr;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to match, so LoadFile has to run before match is destroyed. The
        // index stays 0 if the pattern has none.
        face = LoadFile(reinterpret_cast<const char*>(file), index);
    }
    FcPatternDestroy(match);
    return face;
}

FontFace* FontRegistry::LoadFile(const std::string& file, int index) {
    auto key = std::make_pair(file, index);
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second.get();
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library_, file.c_str(), index, &ftFace) != 0) {
        // A refused file gets no entry in byFile_, so another family name that leads to it tries
        // to open it again.
        unreadableFile_ = file;
        return nullptr;
    }
    auto& slot = byFile_[std::move(key)];
    // The FontFace takes over ftFace and closes it in its destructor.
    slot = std::make_unique<FontFace>(ftFace, FontFile{file, index});
    return slot.get();
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

// Skips the FreeType call when the size is already set. After a failure selectedEm_ is 0, which no
// positive size equals, so the next call sets the size again.
bool FontFace::SelectSize(int emPixels) {
    if (emPixels == selectedEm_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels)) != 0) {
        selectedEm_ = 0;
        return false;
    }
    selectedEm_ = emPixels;
    return true;
}

LineMetrics FontFace::Metrics(int emPixels) {
    if (auto it = metrics_.find(emPixels); it != metrics_.end()) return it->second;
    LineMetrics metrics{0, 0};
    if (SelectSize(emPixels)) {
        metrics.ascent = WholePixels(face_->size->metrics.ascender);
        // FreeType gives the descender as negative below the baseline, while LineMetrics wants a
        // positive distance: -192 becomes 3. If the size cannot be set, zeros are remembered for
        // it.
        metrics.descent = WholePixels(-face_->size->metrics.descender);
    }
    metrics_.emplace(emPixels, metrics);
    return metrics;
}

GlyphImage FontFace::RenderGlyph(int emPixels, char32_t codePoint) {
    GlyphImage image;
    if (!SelectSize(emPixels)) return image;
    // FT_LOAD_TARGET_NORMAL is FreeType's default hinting for grey-level
    // output: the font's own TrueType hints where it has them, else the
    // auto-hinter. It keeps stems crisp at 12 pixels and gives whole-pixel
    // advances, so a text's width is a plain sum. LIGHT would keep the
    // outlines' horizontal shape but blur more at this size.
    if (FT_Load_Char(face_, codePoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL | FT_LOAD_RENDER) !=
        0) {
        return image;
    }
    const FT_GlyphSlot slot = face_->glyph;
    // Advance and index are filled in before the bitmap is checked, so a space, which has no
    // pixels, still moves the pen.
    image.advance = WholePixels(slot->advance.x);
    image.index = slot->glyph_index;

    const FT_Bitmap& bitmap = slot->bitmap;
    const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays > 1;
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!(gray || mono) || bitmap.width == 0 || bitmap.rows == 0) return image;

    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = static_cast<int>(bitmap.width);
    image.rows = static_cast<int>(bitmap.rows);
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.rows);
    // The highest level maps to 255: with 256 greys the divisor is 255 and levels stay as they
    // are, and a mono bit becomes 0 or 255.
    const int maxGray = gray ? bitmap.num_grays - 1 : 1;
    for (int row = 0; row < image.rows; ++row) {
        // A negative pitch means the rows are stored bottom row first.
        const int storedRow = bitmap.pitch >= 0 ? row : image.rows - 1 - row;
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(storedRow) * std::abs(bitmap.pitch);
        std::uint8_t* target = image.coverage.data() + static_cast<std::size_t>(row) * image.width;
        for (int col = 0; col < image.width; ++col) {
            // Mono rows pack eight pixels to a byte, leftmost in the highest bit: column 10 is
            // byte 1 shifted right by 5.
            const int level = gray ? source[col] : (source[col / 8] >> (7 - col % 8)) & 1;
            target[col] = static_cast<std::uint8_t>(level * 255 / maxGray);
        }
    }
    return image;
}

}  // namespace wavemix
