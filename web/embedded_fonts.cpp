/*
 * Looks up a font file by its path in the embedded table and inflates it with zlib on first
 * request, keeping the result for later calls.
 */
#include "embedded_fonts.h"

#include <zlib.h>

#include <map>
#include <string_view>
#include <vector>

#include "embedded_font_data.h"

namespace wavemix {

int EmbeddedFontNumber(const FontFile& file) {
    for (int i = 0; i < embedded::kFontCount; ++i) {
        if (std::string_view(embedded::kFonts[i].path) == file.path) return i;
    }
    return -1;
}

std::span<const std::uint8_t> EmbeddedFontFile(int number) {
    static std::map<int, std::vector<std::uint8_t>> unpacked;
    if (number < 0 || number >= embedded::kFontCount) return {};
    // A failed unpacking leaves its empty entry here, so it is not tried again. Map nodes stay put
    // as others are added, keeping earlier spans valid.
    auto [it, added] = unpacked.try_emplace(number);
    if (added) {
        const embedded::FontData& font = embedded::kFonts[number];
        it->second.resize(font.size);
        uLongf size = static_cast<uLongf>(font.size);
        if (uncompress(it->second.data(), &size, font.deflated,
                       static_cast<uLong>(font.deflatedSize)) != Z_OK ||
            size != font.size) {
            it->second.clear();
        }
    }
    return it->second;
}

std::span<const std::uint8_t> EmbeddedFontBytes(const FontFile& file) {
    // An unknown path gives -1, which comes back as an empty span.
    return EmbeddedFontFile(EmbeddedFontNumber(file));
}

}  // namespace wavemix
