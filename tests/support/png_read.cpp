#include <png.h>

#include <cstdio>

#include "png_image.h"

namespace wavemix::test {

bool ReadPng(const std::filesystem::path& path, RgbImage& image, PngHeader* header) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    png.format = PNG_FORMAT_RGB;
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return false;
    if (header == nullptr) return true;

    // The IHDR chunk follows the 8-byte signature, its length and its type;
    // bit depth and colour type are bytes 24 and 25 of the file.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::uint8_t bytes[26];
    const bool ok = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    if (!ok) return false;
    header->bitDepth = bytes[24];
    header->colorType = bytes[25];
    return true;
}

}  // namespace wavemix::test
