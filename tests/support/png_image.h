// PNG files for the tests: read any PNG as 8-bit RGB, write 8-bit RGB.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wavemix::test {

// Row-major pixels, three bytes (red, green, blue) each, width * 3 per row.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The format that the file itself declares, before any conversion.
struct PngHeader {
    int bitDepth = 0;
    int colorType = -1;
};

// Reads the file converted to 8-bit RGB; `header`, when given, receives the
// file's own bit depth and colour type. False if the file cannot be read.
bool ReadPng(const std::filesystem::path& path, RgbImage& image, PngHeader* header = nullptr);

// Writes `image` as an 8-bit RGB PNG at zlib's highest compression, so that
// pictures kept in the repository stay small. False with `error` set on failure.
bool WritePng(const std::filesystem::path& path, const RgbImage& image, std::string& error);

}  // namespace wavemix::test
