/*
 * Takes the sequence length and the second byte's bounds from the lead byte, then appends six bits
 * per continuation byte. Each call consumes at least one byte, so a loop over a text ends.
 */
#include "utf8_decode.h"

namespace wavemix {

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    // Bounds of the second byte exclude overlong forms, surrogates and values
    // above U+10FFFF; later bytes are plain continuation bytes.
    int length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacementCharacter;
    }

    for (int i = 1; i < length; ++i) {
        if (offset >= text.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[offset]);
        // The offending byte is not consumed and starts the next call: E2 41 gives U+FFFD, then
        // 'A'.
        if (next < low || next > high) return kReplacementCharacter;
        // For C3 A9, 3 shifted by six bits joined with 0x29 gives U+00E9.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++offset;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

}  // namespace wavemix
