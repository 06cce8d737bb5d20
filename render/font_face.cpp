#include "font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace wavemix {
namespace {

// The face used when the one asked for is not installed (package
// fonts-dejavu-core), chosen by name rather than left to fontconfig's
// substitution rules, which differ from machine to machine.
constexpr char kFallbackFamily[] = "DejaVu Sans";

// A 26.6 fixed-point distance in whole pixels, halves away from zero.
int WholePixels(FT_Pos value) {
    return static_cast<int>(value >= 0 ? (value + 32) / 64 : -((-value + 32) / 64));
}

// Family names compare as fontconfig compares them: ignoring blanks and ASCII
// case, so "dejavu sans" names DejaVu Sans.
bool SameFamilyName(std::string_view a, std::string_view b) {
    auto next = [](std::string_view text, std::size_t& i) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) return -1;
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<int>(c);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const int ca = next(a, i);
        const int cb = next(b, j);
        if (ca != cb) return false;
        if (ca < 0) return true;
    }
}

class FontRegistry {
  public:
    FontRegistry() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        config_ = FcInitLoadConfigAndFonts();
    }

    ~FontRegistry() {
        byName_.clear();
        byFile_.clear();  // every FT_Done_Face before FT_Done_FreeType
        if (library_) FT_Done_FreeType(library_);
        if (config_) FcConfigDestroy(config_);
    }

    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    std::string WhyNoFace(std::string_view family) const {
        if (!library_) return "FreeType could not be started, so no text is drawn";
        if (!config_) return "fontconfig found no configuration, so no text is drawn";
        const std::string fallback = std::string(kFallbackFamily) + " (package fonts-dejavu-core)";
        std::string reason =
            family.empty() || SameFamilyName(family, kFallbackFamily)
                ? "the font " + fallback + " is not installed"
                : "neither the font " + std::string(family) + " nor " + fallback + " is installed";
        if (!unreadableFile_.empty()) reason += "; " + unreadableFile_ + " could not be read";
        return reason + ", so no text is drawn";
    }

    FontFace* ForName(std::string_view family) {
        std::string key(family);
        if (auto it = byName_.find(key); it != byName_.end()) return it->second;
        FontFace* face = key.empty() ? nullptr : LoadFamily(key);
        if (!face && key != kFallbackFamily) face = ForName(kFallbackFamily);
        // Misses are remembered too, so that fontconfig is asked once per name.
        byName_.emplace(std::move(key), face);
        return face;
    }

  private:
    // The face of exactly this family, or nullptr.
    FontFace* LoadFamily(const std::string& family) {
        if (!library_ || !config_) return nullptr;
        const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return nullptr;
        FcPatternAddString(pattern, FC_FAMILY, name);
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config_, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return nullptr;

        // fontconfig always returns some font; only its own family will do.
        bool sameFamily = false;
        FcChar8* matchFamily = nullptr;
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &matchFamily) == FcResultMatch;
             ++n) {
            if (SameFamilyName(reinterpret_cast<const char*>(matchFamily), family)) {
                sameFamily = true;
            }
        }
        FcChar8* file = nullptr;
        int index = 0;
        FontFace* face = nullptr;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            face = LoadFile(reinterpret_cast<const char*>(file), index);
        }
        FcPatternDestroy(match);
        return face;
    }

    // Two names that resolve to the same file share one face and its glyphs.
    FontFace* LoadFile(const std::string& file, int index) {
        auto key = std::make_pair(file, index);
        if (auto it = byFile_.find(key); it != byFile_.end()) return it->second.get();
        FT_Face ftFace = nullptr;
        if (FT_New_Face(library_, file.c_str(), index, &ftFace) != 0) {
            unreadableFile_ = file;
            return nullptr;
        }
        auto& slot = byFile_[std::move(key)];
        slot = std::make_unique<FontFace>(ftFace);
        return slot.get();
    }

    FT_Library library_ = nullptr;
    FcConfig* config_ = nullptr;
    std::unordered_map<std::string, FontFace*> byName_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> byFile_;
    std::string unreadableFile_;  // the last font file that FreeType refused
};

// One registry for the whole process: a font is not part of a picture.
FontRegistry& Registry() {
    static FontRegistry registry;
    return registry;
}

}  // namespace

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

bool FontFace::SelectSize(int emPixels) {
    // A borrower of the face may have scaled or transformed it since.
    FT_Set_Transform(face_, nullptr, nullptr);
    if (emPixels == selectedEm_ && face_->size->metrics.x_scale == selectedScaleX_ &&
        face_->size->metrics.y_scale == selectedScaleY_) {
        return true;
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels)) != 0) {
        selectedEm_ = 0;
        return false;
    }
    selectedEm_ = emPixels;
    selectedScaleX_ = face_->size->metrics.x_scale;
    selectedScaleY_ = face_->size->metrics.y_scale;
    return true;
}

LineMetrics FontFace::Metrics(int emPixels) {
    if (auto it = metrics_.find(emPixels); it != metrics_.end()) return it->second;
    LineMetrics metrics{0, 0};
    if (SelectSize(emPixels)) {
        metrics.ascent = WholePixels(face_->size->metrics.ascender);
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
    const int maxGray = gray ? bitmap.num_grays - 1 : 1;
    for (int row = 0; row < image.rows; ++row) {
        // A negative pitch means the rows are stored bottom row first.
        const int storedRow = bitmap.pitch >= 0 ? row : image.rows - 1 - row;
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(storedRow) * std::abs(bitmap.pitch);
        std::uint8_t* target = image.coverage.data() + static_cast<std::size_t>(row) * image.width;
        for (int col = 0; col < image.width; ++col) {
            const int level = gray ? source[col] : (source[col / 8] >> (7 - col % 8)) & 1;
            target[col] = static_cast<std::uint8_t>(level * 255 / maxGray);
        }
    }
    return image;
}

std::mutex& FontLock() {
    static std::mutex lock;
    return lock;
}

FontFace* FaceForName(std::string_view family) {
    return Registry().ForName(family);
}

std::string MissingFaceReason(std::string_view family) {
    const std::lock_guard<std::mutex> lock(FontLock());
    if (FaceForName(family)) return "";
    return Registry().WhyNoFace(family);
}

}  // namespace wavemix
