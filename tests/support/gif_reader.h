// Reads a GIF from memory with giflib and plays it as a viewer does: each
// frame drawn over the one before, its transparent pixels leaving what is
// there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavemix::test {

struct PlayedFrame {
    int left, top, width, height;       // the stored rectangle
    int delay;                          // hundredths of a second
    bool transparent;                   // has a transparent colour
    std::vector<std::uint32_t> screen;  // the whole canvas after it, 0xFFRRGGBB
};

struct PlayedGif {
    std::string error;  // empty when the file decoded
    int width = 0;
    int height = 0;
    int colorTableSize = 0;
    bool loopsForever = false;  // a NETSCAPE2.0 block with loop count 0
    std::vector<PlayedFrame> frames;
};

PlayedGif PlayGif(const std::vector<std::uint8_t>& bytes);

}  // namespace wavemix::test
