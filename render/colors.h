// Colours as 24-bit values 0xBBGGRR, red in the low byte.
#pragma once

#include <cstdint>

namespace wavemix {

using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clWindowText = clBlack;

// The screen's pixel word 0xFFRRGGBB for a colour 0xBBGGRR.
constexpr std::uint32_t ToPixel(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The colour 0xBBGGRR of a pixel word 0xFFRRGGBB.
constexpr Color FromPixel(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

}  // namespace wavemix
