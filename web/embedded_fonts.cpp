#include "embedded_fonts.h"

#include <zlib.h>

#include <map>
#include <string_view>
#include <vector>

#include "embedded_font_data.h"

namespace wavemix {

std::span<const std::uint8_t> EmbeddedFontBytes(const FontFile& file) {
    static std::map<int, std::vector<std::uint8_t>> unpacked;
    for (int i = 0; i < embedded::kFontCount; ++i) {
        const embedded::FontData& font = embedded::kFonts[i];
        if (std::string_view(font.path) != file.path) continue;
        auto [it, added] = unpacked.try_emplace(i);
        if (added) {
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
    return {};
}

}  // namespace wavemix
