// ReadPng for the suites that run under node, where the browser build has no
// libpng: the chunks and the row filters here, the inflating by node's zlib.
// Reads what the tests keep, 8-bit grey or RGB without interlacing.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "png_image.h"

// Inflates source into exactly targetSize bytes at target; 0 where the data
// is not a zlib stream of that size.
// The body is JavaScript, which clang-format would split as C++ (!== into != =).
// clang-format off
EM_JS(int, InflateWithNode, (const unsigned char* source, int sourceSize, unsigned char* target,
                             int targetSize), {
    try {
        // subarray is a view of the wasm heap, not a copy. inflateSync throws on corrupt data,
        // which the catch turns into 0.
        const out = require('zlib').inflateSync(HEAPU8.subarray(source, source + sourceSize));
        // Checked before the copy, so that nothing is written past the end of target.
        if (out.length !== targetSize) return 0;
        HEAPU8.set(out, target);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace wavemix::test {
namespace {

// The bytes are widened before the shift, since a high byte of 0x80 or more would not fit a signed
// int. 00 00 01 02 gives 258.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Appends to bytes. fread returns 0 both at the end and on an error, so ferror tells them apart
// after the loop.
bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::uint8_t buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Picks the neighbour closest to left + up - upLeft; ties go to left, then up, an order that
// decoding depends on. With 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and up
// is returned.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; rows are `stride` bytes after their
// filter byte, pixels `step` bytes apart.
bool Unfilter(std::vector<std::uint8_t>& data, int height, int stride, int step) {
    // Rows must go from the top down and bytes from left to right, because each prediction uses
    // neighbours that are already restored.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * (stride + 1);
        const std::uint8_t* above = y > 0 ? row - (stride + 1) : nullptr;
        const int filter = row[0];
        std::uint8_t* pixels = row + 1;
        for (int i = 0; i < stride; ++i) {
            // Neighbours outside the picture count as 0: those left of the first pixel and those
            // above the first row.
            const int left = i >= step ? pixels[i - step] : 0;
            const int up = above ? above[1 + i] : 0;
            const int upLeft = above && i >= step ? above[1 + i - step] : 0;
            int predicted;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = left;
                    break;
                case 2:
                    predicted = up;
                    break;
                case 3:
                    // The sum is formed in int, so it keeps its ninth bit: 200 and 101 give 150.
                    predicted = (left + up) / 2;
                    break;
                case 4:
                    predicted = Paeth(left, up, upLeft);
                    break;
                default:
                    return false;
            }
            // The addition wraps modulo 256, as the filters require: 250 + 10 gives 4.
            pixels[i] = static_cast<std::uint8_t>(pixels[i] + predicted);
        }
    }
    return true;
}

}  // namespace

// Gathers the header fields and compressed data in one walk over the chunks, then inflates,
// unfilters and widens to RGB. The image and header are assigned only after the last check, so a
// failed read leaves both as they were.
bool ReadPng(const std::filesystem::path& path, RgbImage& image, PngHeader* header) {
    std::vector<std::uint8_t> file;
    if (!ReadFile(path, file)) return false;
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum.
    if (file.size() < 33 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
        return false;
    }
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colorType = -1;
    int interlace = 0;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = BigEndian32(&file[at]);
        // The loop condition keeps this subtraction from wrapping, whereas adding a huge length to
        // the position could wrap where size_t has 32 bits.
        if (length > file.size() - at - 12) return false;
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = &file[at + 8];
        if (std::equal(type, type + 4, "IHDR") && length >= 13) {
            width = static_cast<int>(BigEndian32(data));
            height = static_cast<int>(BigEndian32(data + 4));
            bitDepth = data[8];
            colorType = data[9];
            interlace = data[12];
        } else if (std::equal(type, type + 4, "IDAT")) {
            // The IDAT chunks together hold one zlib stream, split at arbitrary points, so they
            // are joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        }
        at += 12 + length;
    }
    // Colour type 0 is grey and 2 is RGB; 0 channels marks the types refused below.
    const int channels = colorType == 0 ? 1 : colorType == 2 ? 3 : 0;
    // A dimension of 2^31 or more turned negative in the cast and is caught here too. The upper
    // limit keeps the stride below within an int.
    if (channels == 0 || bitDepth != 8 || interlace != 0 || width <= 0 || height <= 0 ||
        width > (1 << 16) || height > (1 << 16)) {
        return false;
    }
    const int stride = width * channels;
    // Each row has its filter byte in front: 10 RGB pixels make a stride of 30 and take 31 bytes.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * (stride + 1));
    if (!InflateWithNode(compressed.data(), static_cast<int>(compressed.size()), rows.data(),
                         static_cast<int>(rows.size())) ||
        !Unfilter(rows, height, stride, channels)) {
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // Grey has a single sample per pixel, which is repeated for red, green and blue.
                image.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    row[x * channels + (channels == 3 ? c : 0)];
            }
        }
    }
    if (header != nullptr) *header = {bitDepth, colorType};
    return true;
}

}  // namespace wavemix::test
